/*
 * Keeps a list of stage changes in the order noted, and answers from it by binary search or by
 * comparing neighbours. The minutes given to Note must therefore never decrease. The experience
 * record stands apart: one best value, replaced only by a larger one.
 */
#include "support/StageLog.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"

namespace {

/// The first quarter hour is told minute by minute, the rest in steps of five.
constexpr int kEveryMinuteUntil = 15;
constexpr int kLaterStep = 5;

}  // namespace

void StageLog::Note(double minute, int chapter, int stage) {
    if (!moments_.empty() && moments_.back().chapter == chapter && moments_.back().stage == stage) return;
    moments_.push_back({minute, chapter, stage});
}

std::string StageLog::StageAt(double minute) const {
    // Finds the first moment later than `minute`; the one before it holds. With moments at 0 and
    // 2.5, minute 2 gives the first and 2.5 the second.
    const auto after = std::ranges::upper_bound(moments_, minute, {}, &Moment::minute);
    if (after == moments_.begin()) return "-";
    const Moment& moment = *std::prev(after);
    return fmt::format("{}-{}", moment.chapter, moment.stage);
}

std::string StageLog::Table(double minutes) const {
    std::string table = "stage by minute:";
    // The step depends on the minute just told: 14 leads to 15, and 15 to 20.
    for (int minute = 0; minute <= minutes; minute += minute < kEveryMinuteUntil ? 1 : kLaterStep)
        table += fmt::format(" {}:{}", minute, StageAt(minute));
    return table;
}

int StageLog::FallsBack() const {
    // Ranks chapter before stage as long as stages stay below 1000: 2-1 is 2001, deeper than 1-10
    // at 1010.
    const auto depth = [](const Moment& moment) { return moment.chapter * 1000 + moment.stage; };
    int falls = 0;
    for (std::size_t at = 1; at < moments_.size(); ++at) falls += depth(moments_[at]) < depth(moments_[at - 1]);
    return falls;
}

void StageLog::NoteExperience(double minute, int level, int levelsHeld) {
    // A tie keeps the earlier minute.
    if (levelsHeld > mostHeld_.levels) mostHeld_ = {minute, level, levelsHeld};
}

std::string StageLog::ExperienceLine() const {
    return fmt::format("most experience held: {} levels at level {}, minute {:.1f}", mostHeld_.levels, mostHeld_.level,
                       mostHeld_.minute);
}
