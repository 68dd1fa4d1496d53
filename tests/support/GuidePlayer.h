#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "support/StageLog.h"

class GameHarness;

/// Plays a new account as a player would who does only what the tutorial's guide asks: it reads each of the guide's
/// bubbles, taps its arrows and the story, closes what pops up, and otherwise lets the battle fight on its own. When
/// its hero has fallen it reads the death guide at the same pace, and does what the words it managed to read name: it
/// levels its hero with the hero page's button that they name, spends its gold on the growth page's stats that they
/// name, and, once its power has grown since the fall, switches off the switch that they name.
///
/// It notes each stage that the battle reaches and each time the hero falls, in minutes of play, the gold held, and
/// when the guide has shown the growth page, hero levels and gear.
class GuidePlayer {
public:
    explicit GuidePlayer(GameHarness& game);

    /// Plays on for that many seconds of game time, signing in first if the game is not running.
    void Play(double seconds);
    /// The stages reached, the deaths, and when the guide showed growth, levels and gear.
    std::string Report() const;
    /// Fails when the hero fell before the guide had shown growth, levels and gear.
    void ExpectNoDeathBeforeGear() const;
    /// Fails when the hero fell more often than that: a stage that it has once cleared it holds on repeat.
    void ExpectDeathsAtMost(int most) const;
    /// Fails when the hero fell on a stage below the furthest it had reached: one that it had cleared.
    void ExpectNoDeathOnAClearedStage() const;
    /// Fails when the hero held more experience unspent than that many levels would take.
    void ExpectExperienceHeldAtMost(int levels) const;
    /// Fails when the hero, once fallen back, stood longer than that on stages below the furthest it had reached.
    void ExpectMovesOnAfterADeath(double minutes) const;
    /// Fails when the hero stood longer than that in front of one stage: from first reaching it to first reaching one
    /// beyond it, or to the end of play.
    void ExpectStandsAtMost(double minutes) const;

private:
    struct Moment {
        double minute = 0;
        int chapter = 0;
        int stage = 0;
    };

    /// The longest time spent at a stretch below the furthest stage reached.
    struct HeldBack {
        double from = 0;
        double minutes = 0;
    };

    /// The time from first reaching a stage to first reaching one beyond it.
    struct Stand {
        Moment reached;
        double minutes = 0;
    };

    void Act();
    /// Reads the death guide while it is open, as far as the time it stays allows; returns whether it is open.
    bool ReadDeathGuide();
    /// Does what the words read from the last death guide name, and tries the stage again once it has grown.
    void FollowDeathGuide();
    /// Taps the hero page's level-up button, when the death guide named it, while it takes taps.
    void LevelUpIfNamed();
    /// Holds the upgrade buttons of the growth page's stats that the death guide named, in turn, while gold allows.
    void SpendOnNamedStats();
    /// Switches repeat off when the death guide named its switch and it is on.
    void SwitchOffRepeatIfNamed();
    bool IsNamedInDeathGuide(std::string_view name) const;
    /// The hero's power, as the top bar shows it.
    static uint64_t Power();
    bool HasGrownSinceTheFall() const;
    HeldBack LongestHeldBack() const;
    /// Each stage reached, in the order reached, with the time spent in front of it so far.
    std::vector<Stand> Stands() const;
    Stand LongestStand() const;
    /// Whether the guide's bubble has not been read to its end yet.
    bool IsReading();
    void Note();
    void Rest(double seconds);
    void Hold(Vec2 point, double seconds);
    double Minutes() const { return played_ / 60; }

    GameHarness& game_;
    double played_ = 0;
    std::vector<Moment> stages_;
    StageLog stageLog_;
    std::vector<Moment> deaths_;
    /// The stage on which the hero was last seen fighting on its feet.
    Moment fought_;
    bool wasDead_ = false;
    std::string bubble_;
    double readUntil_ = 0;
    /// When the open death guide was first seen, or -1 when none is open.
    double deathGuideSeenAt_ = -1;
    /// What was read of the last death guide, and whether it still waits to be done.
    std::string deathGuideRead_;
    bool isDeathGuideToDo_ = false;
    /// The power held at the last fall, and when the player, not yet grown enough to try again, next spends.
    uint64_t powerAtFall_ = 0;
    double spendAgainAt_ = 0;
    /// The gold held at the start of each minute of play.
    std::vector<uint64_t> goldByMinute_;
    /// The minute at which the guide moved on to each of its chapters.
    std::map<int, double> guideChapters_;
    /// The minute at which the guide's last step was done, or -1.
    double finishedAt_ = -1;
};
