/*
 * Keeps the account's place in the stages and meters the time played. The stage setters store the
 * selection first, then raise the highest marks and send analytics from the updated values. Play
 * time is the gap between the mark UpdatePlayTime and the current moment, frozen during a pause;
 * each report moves the mark forward, so no time is counted twice.
 */
#include "player/store/PlayerProgress.h"

#include <cmath>

#include "engine/core/Saturate.h"
#include "framework/TimeSystem.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "player/UserDataSystem.h"
#include "player/analytics/Milestones.h"

namespace {

void LogHighestStage(const UserDataSystem& data) {
    ZunAnalyticsProp::LogEventWithParameter(ZunAnalyticsProp::LogType::STAGE, "clear",
                                            {{"chapter", data.UserHighestChapter},
                                             {"stage", data.UserHighestStage},
                                             {"a_level", data.Level.Get()},
                                             {"a_advance", Config::ToInt(data.AdvancementTier)},
                                             {"combat_rating", data.CombatPower.Get()}});
}

}  // namespace

// The downcast is unchecked, so it holds only while this object is the base of a UserDataSystem.
// Don't use it during construction, when the derived members don't exist yet.
UserDataSystem& PlayerProgress::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

void PlayerProgress::SetUserAccount(std::string name, uint64_t gold, int cash, int sapphire, int mileage, int chapter,
                                    int stage, int attendance, int highestChapter, int highestStage,
                                    uint64_t combatpower) {
    Name.Set(name);
    Whole().Gold.Set(gold);
    Whole().Ruby.Set(cash);
    Whole().Sapphire.Set(sapphire);
    Whole().Mileage.Set(mileage);
    BattleChapter.Set(chapter);
    BattleStage.Set(stage);
    UserAttendanceCount.Set(attendance);
    UserHighestChapter = highestChapter;
    UserHighestStage = highestStage;
    Whole().CombatPower.SetAndNotify(combatpower);
}

// A jump over several chapters still counts as one clear for the quest: going from 3 to 5 adds 1.
// UserHighestStage is left alone here; SetUserStage with isForce resets it.
void PlayerProgress::SetUserChapter(int chapter) {
    BattleChapter.Set(chapter);
    if (UserHighestChapter >= chapter) return;
    UserHighestChapter = chapter;
    Whole().AddQuestCount(Config::TYPE_QUEST::CHAPTER_CLEAR, 1, false);
    LogHighestStage(Whole());
}

// Compares against BattleChapter, so the chapter has to be set before the stage. With a highest
// stage of 20, stage 1 leaves the 20 in place unless isForce is true, which lowers it to 1.
void PlayerProgress::SetUserStage(int stage, bool isForce) {
    BattleStage.Set(stage);
    if (BattleChapter.Get() < UserHighestChapter) return;
    if (isForce || UserHighestStage < stage) UserHighestStage = stage;
    if (stage == UserHighestStage) MyLogStageClearData::Log(BattleChapter.Get(), stage);
    LogHighestStage(Whole());
}

void PlayerProgress::SetTutorialInfo(int index, int sequence) {
    TutorialIndex.Set(index);
    TutorialSequence.Set(sequence);
}

// Dropping the pause as well keeps a later PausePlayTime(false) from shifting the new mark.
void PlayerProgress::StartPlayTime() {
    UpdatePlayTime = TimeSystem::GetCurTime();
    pausedAt_.reset();
}

void PlayerProgress::PausePlayTime(bool paused) {
    // A repeated pause must not move pausedAt_ forward, or background time would count as played.
    if (paused == pausedAt_.has_value()) return;
    const DateTime now = TimeSystem::GetCurTime();
    if (paused) {
        pausedAt_ = now;
        return;
    }
    // The stay in the background is skipped: the count goes on from where it stood. A clock set back while away
    // skips nothing.
    if (now > *pausedAt_) UpdatePlayTime += now - *pausedAt_;
    pausedAt_.reset();
}

DateTime PlayerProgress::PlayTimeNow() const {
    return pausedAt_.value_or(TimeSystem::GetCurTime());
}

// Not const, because it may pull the mark back to the current moment.
TimeSpan PlayerProgress::UnreportedPlayTime() {
    const DateTime now = PlayTimeNow();
    // A clock set back starts the count again rather than take seconds away.
    if (now < UpdatePlayTime) UpdatePlayTime = now;
    return now - UpdatePlayTime;
}

// With 3.7 seconds unreported it returns 3 and moves the mark by 3, leaving 0.7 for the next call.
int PlayerProgress::UserUpdatePlayTime() {
    const int seconds = Saturate<int>(UnreportedPlayTime().TotalSeconds());
    // The part of a second left over counts towards the next call, or a report every few seconds would lose a third.
    UpdatePlayTime = UpdatePlayTime.AddSeconds(seconds);
    return seconds;
}

int PlayerProgress::UserEndPlayTime() {
    // Rounds instead of carrying over: 3.5 seconds report as 4, and 3.4 as 3.
    const int seconds = Saturate<int>(std::round(UnreportedPlayTime().TotalSeconds()));
    UpdatePlayTime = PlayTimeNow();
    return seconds;
}
