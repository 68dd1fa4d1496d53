/*
 * Small helpers for time texts, chance, numbers, Unix time and coordinates. Only the game time
 * keeps state: `StartGameTime` stores an origin in the scene, and `GetCurTime` adds the running
 * seconds to it.
 */
#include "framework/Utility.h"

#include <cmath>

#include "engine/core/CallStack.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Zun::Utility {
namespace {

struct GameTimeOrigin {
    double StandardUtcTime = 0;
};

}  // namespace

// Shows the two largest units: 90061 seconds give "1d 1h", where the long form gives "1d 1h 1m
// 1s".
std::string GetTimeStringFormattingShort(int seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    if (time.Days() > 0) return Format("{0}d {1}h", time.Days(), time.Hours());
    if (time.Hours() > 0) return Format("{0}h {1}m", time.Hours(), time.Minutes());
    return Format("{0}m {1}s", time.Minutes(), time.Seconds());
}

std::string GetTimeStringFormattingLong(int seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    if (time.Days() > 0)
        return Format("{0}d {1}h {2}m {3}s", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
    if (time.Hours() > 0) return Format("{0}h {1}m {2}s", time.Hours(), time.Minutes(), time.Seconds());
    return Format("{0}m {1}s", time.Minutes(), time.Seconds());
}

bool CheckRate(float checkValue) {
    constexpr int kScale = 1000;
    // A rate of 0.25 becomes 250 and passes for draws up to 250. The draw starts at 1, so a rate
    // of 0 never passes, and a rate of 1 always does.
    return checkValue * kScale >= static_cast<float>(Random::Game().Range(1, kScale));
}

bool RandomBool() {
    return Random::Game().NextFloat() > 0.5f;
}

float PercentFloating(float value) {
    // The trip through int drops the fraction of the percent value, and saturation keeps huge
    // values within int's range.
    return InversePercentValue(static_cast<float>(Saturate<int>(PercentValue(value))));
}

int CalcFirstDecimalDigit(int number) {
    // Zero and negative numbers give 0. Otherwise 472 goes to 47 and then to 4.
    if (number <= 0) return 0;
    while (number >= 10) number /= 10;
    return number;
}

int ConvertMinuateToSeconds(int minuate) {
    return SaturatingMultiply(minuate, 60);
}

DateTime ConvertFromUnixTimestamp(double timestamp, bool local) {
    // Rounding to whole milliseconds absorbs the error of a fractional double.
    const DateTime utc = DateTime::FromUnixSeconds(0).AddMilliseconds(std::round(timestamp * 1000));
    return local ? utc.ToLocalTime() : utc;
}

double ConvertToUnixTimestamp(DateTime date) {
    // Floor rounds down before 1970 as well: -0.5 becomes -1.
    return std::floor((date - DateTime::FromUnixSeconds(0)).TotalSeconds());
}

void StartGameTime() {
    Scene::Current().Service<GameTimeOrigin>().StandardUtcTime = ConvertToUnixTimestamp(DateTime::UtcNow());
}

double GetCurTime() {
    // Before `StartGameTime` the origin is 0, so this is only the running time.
    return Scene::Current().Service<GameTimeOrigin>().StandardUtcTime + Time::Now();
}

std::string GetStackTrace() {
    return DescribeCallStack();
}

Vec2 worldToUISpace(Vec2 worldPos) {
    return Camera::World().WorldToScreenPoint(worldPos);
}

Vec2 worldToLocalUISpace(const Node& parentT, Vec2 worldPos) {
    // The inverse takes the screen point into the parent's own coordinates, so the parent's world
    // space must be the screen's.
    return parentT.WorldTransform().Inverse().Apply(worldToUISpace(worldPos));
}

}  // namespace Zun::Utility
