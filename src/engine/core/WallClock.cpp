#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

WallClock* standIn = nullptr;

}  // namespace

WallClock::WallClock(std::function<DateTime()> utcNow, TimeSpan utcOffset)
    : utcNow_(std::move(utcNow)), utcOffset_(utcOffset), previous_(std::exchange(standIn, this)) {}

WallClock::~WallClock() {
    standIn = previous_;
}

DateTime WallClock::UtcNow() {
    if (standIn) return standIn->utcNow_();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) {
    if (standIn) return standIn->utcOffset_;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(0, 0, static_cast<int>(local.tm_gmtoff)) : TimeSpan();
}
