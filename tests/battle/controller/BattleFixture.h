#pragma once

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "support/BattleDriver.h"
#include "support/GameTest.h"

/// The whole game against a real server, with shortcuts through its battles.
class BattleFixture : public GameTest {
protected:
    using TYPE_BATTLE = Config::TYPE_BATTLE;

    static InGameController& Battle() { return InGameController::Instance(); }
    static MainCharacter& Hero() { return *Battle().MainCharacter; }
    auto CountOf(std::string_view endpoint) const { return std::count(Requests().begin(), Requests().end(), endpoint); }

    /// Signs in to an account that has come this far; the keys are `ServerProcess::SetProgress`'s.
    void SignInWith(const Value& progress) {
        SetProgress(progress);
        SignIn();
    }

    void WaitUntilRunning(TYPE_BATTLE mode) { BattleDriver::WaitUntilRunning(*this, mode); }

    static void Kill(CharacterBase& unit, CharacterBase& killer) {
        constexpr uint64_t kOverkill = 1'000'000'000'000'000;
        unit.ReceiveAttack(killer, kOverkill, {}, 0);
    }

    /// Strikes down every enemy that shows, until the battle pauses.
    void KillUntilPaused() {
        WaitUntil(
            [] {
                for (CharacterBase* enemy : std::vector(Battle().EnemyList)) Kill(*enemy, Hero());
                return Battle().IsPause;
            },
            "the battle to be decided");
    }

    CharacterBase& AnEnemy() {
        WaitUntil([] { return !Battle().EnemyList.empty() && !Battle().EnemyList.front()->IsDead(); }, "an enemy");
        return *Battle().EnemyList.front();
    }

    void RunOutOfTime() {
        Player().BattleTimer.Set(Config::TIME_TENTHS_SEC);
        WaitUntil([] { return Battle().IsPause; }, "the time to run out", 1);
    }
};
