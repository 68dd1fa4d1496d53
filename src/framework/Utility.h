#pragma once

#include <cstdint>
#include <string>

#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

class Node;

/// Number, time and probability helpers shared by the battle and the screens.
namespace Zun::Utility {

// Large numbers are shown as groups of digits, each followed by the unit word of the player's language. Digits beyond
// the highest word stay in front of it, and a negative number gives the empty text.

/// Digits to a group: four in Korean, otherwise three.
int NumberUnitCount();
/// The leading `viewCount` groups, or all when it is 0. A group of zeros prints nothing but counts: 1,234,567 is
/// "1M234K" and 1,000,500 is "1M".
std::string NumberUnitAdd(uint64_t lngNumber, int viewCount = 2);
std::string NumberUnitAdd(const BigInt& lngNumber, int viewCount);
/// The leading group alone, as damage numbers show it.
std::string NumberUnitAdd(const BigInt& lngNumber);
std::string NumberTotalUnitAdd(const BigInt& lngNumber);
/// One decimal and a letter suffix for each power of a thousand: "1.2a", "12.3b" and so on to "ZZ".
std::string CalculateMoneyToString(const BigInt& money);
/// "1.5 KiB".
std::string GetBytesStr(double bytes, int precision);

/// "1h 2m": the two largest units.
std::string GetTimeStringFormattingShort(int seconds);
/// "1h 2m 5s".
std::string GetTimeStringFormattingLong(int seconds);

/// Rolls a chance from 0 to 1, in steps of a thousandth; 0.999 is already certain.
bool CheckRate(float checkValue);
bool RandomBool();

template <class List>
void Shuffle(List& list) {
    Random::Game().Shuffle(list);
}

constexpr float PercentValue(float value) {
    return value * 100;
}

constexpr float InversePercentValue(float value) {
    return value * 0.01f;
}

constexpr float FromBasisPoint(float value) {
    return value * 0.0001f;
}

/// Cuts `value` to two decimals.
float PercentFloating(float value);
/// 0 for a number that is not positive.
int CalcFirstDecimalDigit(int number);

constexpr bool CheckOverflowWithAdd(uint64_t value1, uint64_t value2) {
    return value1 > UINT64_MAX - value2;
}

constexpr bool CheckOverflowWithSub(uint64_t value1, uint64_t value2) {
    return value1 < value2;
}

int ConvertMinuateToSeconds(int minuate);
DateTime ConvertFromUnixTimestamp(double timestamp, bool local = false);
/// The whole seconds of a universal time.
double ConvertToUnixTimestamp(DateTime date);
/// `GetCurTime` is the seconds since the app started plus the unix time of the last `StartGameTime`, if any. The
/// game's own clock is `TimeSystem`.
void StartGameTime();
double GetCurTime();

std::string GetStackTrace();

/// Where a point of the battle appears on the screen: in UI world units, or in the local space of a UI node.
Vec2 worldToUISpace(Vec2 worldPos);
Vec2 worldToLocalUISpace(const Node& parentT, Vec2 worldPos);

}  // namespace Zun::Utility
