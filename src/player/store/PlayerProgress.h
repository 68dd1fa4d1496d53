#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"
#include "player/UserDataPart.h"

class UserDataSystem;

/// The account's name and how far it has come: the stage chosen and the highest reached, attendance, the tutorial,
/// and the time played.
class PlayerProgress {
public:
    ReactiveProperty<std::string> Name;
    ReactiveProperty<int> BattleChapter;
    ReactiveProperty<int> BattleStage;
    int UserHighestChapter = 0;
    /// Within the highest chapter.
    int UserHighestStage = 0;
    /// Days counted, and rewards taken, of the daily and the first-days attendance.
    ReactiveProperty<int> UserAttendanceCount;
    ReactiveProperty<int> GetAttendanceCount;
    ReactiveProperty<int> UserAttendanceFirstCount;
    ReactiveProperty<int> GetAttendanceFirstCount;
    ReactiveProperty<int> TutorialIndex;
    ReactiveProperty<int> TutorialSequence;
    DateTime UpdatePlayTime;
    DateTime DailyResetTime;

    void SetUserAccount(std::string name, uint64_t gold, int cash, int sapphire, int mileage, int chapter, int stage,
                        int attendance, int highestChapter, int highestStage, uint64_t combatpower);
    /// Selecting never moves the highest chapter or stage; the other two do.
    void SetUserSelectChapter(int chapter) { BattleChapter.Set(chapter); }
    void SetUserSelectStage(int stage) { BattleStage.Set(stage); }
    void SetUserChapter(int chapter);
    /// `isForce` lets the highest stage fall, as it must in a newly reached chapter.
    void SetUserStage(int stage, bool isForce);
    void SetTutorialInfo(int index, int sequence);
    /// Starts the count of time played at the game clock's now, in the foreground.
    void StartPlayTime();
    /// Time in the background is not played: the count stops when the game is paused, and on its return goes on from
    /// where it stopped. What was played before the pause is kept for the next report.
    void PausePlayTime(bool paused);
    /// The whole seconds played since the last call; what is left of a second goes into the next. Never negative.
    int UserUpdatePlayTime();
    /// The same for the last report of a game, which no later one follows: what is left of a second counts to the
    /// nearest whole one.
    int UserEndPlayTime();

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerProgress() = default;

private:
    UserDataSystem& Whole();
    /// The time played since the last report, never negative.
    TimeSpan UnreportedPlayTime();
    /// Where the count of time played stands: the game clock's now, or the moment of the pause while in the background.
    DateTime PlayTimeNow() const;

    /// Set while the game is in the background.
    std::optional<DateTime> pausedAt_;
};
