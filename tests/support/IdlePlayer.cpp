/*
 * Lets the game run in slices of about a second and looks at the player's state after each one.
 * Play advances the clock `played_`, Note turns each look into stage, experience and death
 * records, and Report and ExpectFallsBackAtMost read those records afterwards.
 */
#include "support/IdlePlayer.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "player/UserDataSystem.h"
#include "support/GameHarness.h"
#include "support/Script.h"

namespace {

/// How often the stage and the hero's health are looked at; far shorter than a stage lasts.
constexpr double kLookSeconds = 1;

UserDataSystem& Player() {
    return GameHarness::Player();
}

// There may be no hero at all, and a death in another type of battle does not count.
bool IsHeroDownInStage() {
    const MainCharacter* hero = InGameController::Hero();
    return hero && Player().TypeBattle == Config::TYPE_BATTLE::NORMAL && hero->IsDead();
}

}  // namespace

IdlePlayer::IdlePlayer(GameHarness& game) : game_(game) {}

void IdlePlayer::Play(double seconds) {
    // Measured from the time already played, so repeated calls carry on and the minutes in the log
    // keep rising. The last slice may run past the end.
    const double end = played_ + seconds;
    while (played_ < end) {
        played_ += game_.KeepPlaying({});
        Note();
        played_ += game_.Pass(kLookSeconds);
    }
    // The look inside the loop comes before the pass, so this one catches what happened in the
    // last slice.
    Note();
}

void IdlePlayer::Note() {
    const UserDataSystem& player = Player();
    const bool isDead = IsHeroDownInStage();
    // The fall sets the stage back at once: the stage it fell on is the one last seen.
    if (isDead && !wasDead_) deaths_.push_back({Minutes(), lastSeen_.first, lastSeen_.second});
    // Remembering the state counts a death once, however many looks it lasts. It is set before the
    // early return, so leaving the normal battle also ends the death.
    wasDead_ = isDead;
    if (player.TypeBattle != Config::TYPE_BATTLE::NORMAL) return;
    // Comes after the death is recorded, which needs the stage from the previous look. Outside the
    // normal battle the old value stays.
    lastSeen_ = {player.BattleChapter.Get(), player.BattleStage.Get()};
    stages_.Note(Minutes(), lastSeen_.first, lastSeen_.second);
    stages_.NoteExperience(Minutes(), player.Level.Get(), GameHarness::LevelsOfExperienceHeld());
}

std::string IdlePlayer::Report() const {
    std::string report = stages_.Table(Minutes());
    report += fmt::format("\ndeaths: {}", deaths_.size());
    for (const Death& death : deaths_)
        report += fmt::format(" {}-{} ({:.1f})", death.chapter, death.stage, death.minute);
    const UserDataSystem& player = Player();
    report += "\n" + stages_.ExperienceLine() + "\n" + GameHarness::HeroStats();
    report += fmt::format("\nafter {:.1f} minutes of play: chapter {} stage {}, highest {}-{}, level {}, power {}",
                          Minutes(), player.BattleChapter.Get(), player.BattleStage.Get(), player.UserHighestChapter,
                          player.UserHighestStage, player.Level.Get(), player.CombatPower.Get());
    return report;
}

void IdlePlayer::ExpectFallsBackAtMost(int most) const {
    // The limit itself passes: with `most` at 2, two falls are fine and the third fails.
    if (stages_.FallsBack() > most)
        Fail("The hero fell back {} times, more than {}:\n{}", stages_.FallsBack(), most, Report());
}
