/*
 * Turns 64-bit draws into ranges, floats and doubles. These draws go through the virtual NextBits,
 * so a subclass can steer them, while the secure bytes come straight from OpenSSL. Game gives its
 * own static source unless an Override has put another in place.
 */
#include "engine/core/Random.h"

#include <openssl/rand.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

Random* overridingSource = nullptr;

}  // namespace

Random::Random() {
    std::memcpy(&state_, SecureBytes(sizeof state_).data(), sizeof state_);
}

Random& Random::Game() {
    static Random source;
    return overridingSource ? *overridingSource : source;
}

// Each override keeps the source it replaced and puts it back, so nested ones must end in reverse
// order, and the source must outlive its override.
Random::Override::Override(Random& source) : previous_(std::exchange(overridingSource, &source)) {}

Random::Override::~Override() {
    overridingSource = previous_;
}

std::string Random::SecureBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        Fail("The system has no secure random numbers");
    }
    return bytes;
}

std::string Random::SecureHex(std::size_t byteCount) {
    return Strings::ToHex(SecureBytes(byteCount));
}

// SplitMix64. The standard distributions differ between libraries, which would break seeded replays.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // The high half of the 128-bit product stays below the span: bits of 2^63 with a span of 10
    // give 5.
    const auto offset = static_cast<std::uint64_t>((static_cast<__uint128_t>(NextBits()) * span) >> 64);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, NextFloat());
}

float Random::NextFloat() {
    // Keeps 24 bits, which a float holds exactly; more could round up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}
