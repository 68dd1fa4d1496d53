/*
 * Pins the edge behaviour of the number helpers: big integers that refuse malformed text,
 * conversions and sums that stop at a type's limits, and random draws that repeat from a seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/BigInt.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

TEST(BigInt, GoesBeyond64BitsAndRefusesNonsense) {
    const BigInt large = BigInt::Pow(10, 30);
    EXPECT_EQ((-large / 7).ToString(), "-142857142857142857142857142857");
    EXPECT_EQ(large.ToUInt64(), UINT64_MAX);
    EXPECT_EQ((-large).ToUInt64(), 0u);
    EXPECT_EQ(BigInt::Parse("010").ToInt(), 10);
    for (const char* text : {"", "-", "0x10", "1.5"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;
    EXPECT_THROW(large / 0, std::runtime_error);
}

TEST(Saturate, StopsAtTheLimits) {
    EXPECT_EQ(Saturate<int>(NAN), 0);
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(Saturate<int>(-2.9f), -2);
    EXPECT_EQ(Saturate<int>(2147483648.f), INT32_MAX);
    EXPECT_EQ(Saturate<std::uint64_t>(-0.5), 0u);
    EXPECT_EQ(Saturate<std::uint64_t>(INFINITY), UINT64_MAX);
    EXPECT_EQ(Saturate<int>(UINT64_MAX), INT32_MAX);
    // The true sum is -2, which plain unsigned arithmetic would wrap to a huge number.
    EXPECT_EQ(SaturatingAdd(std::uint64_t{3}, -5), 0u);
    EXPECT_EQ(SaturatingSubtract(INT32_MAX, -1), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(Random, IntegerRangesExcludeTheTopAndASeedRepeats) {
    Random random(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);

    random.Seed(9);
    // While this stands, Random::Game() draws from the reseeded generator. Both sides below make
    // their first draw from seed 9, so a draw in between would part them.
    const Random::Override scripted(random);
    EXPECT_EQ(Random::Game().Range(INT64_MIN, INT64_MAX), Random(9).Range(INT64_MIN, INT64_MAX));
}
