#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/StageLog.h"

class GameHarness;

/// Plays a new account as a player would who does only what the tutorial's guide asks: it reads each of the guide's
/// bubbles, taps its arrows and the story, closes what pops up, and otherwise lets the battle fight on its own.
///
/// It notes each stage that the battle reaches and each time the hero falls, in minutes of play, and when the guide
/// has shown the growth page, hero levels and gear.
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

private:
    struct Moment {
        double minute = 0;
        int chapter = 0;
        int stage = 0;
    };

    void Act();
    /// Whether the guide's bubble has not been read to its end yet.
    bool IsReading();
    void Note();
    void Rest(double seconds);
    double Minutes() const { return played_ / 60; }

    GameHarness& game_;
    double played_ = 0;
    std::vector<Moment> stages_;
    StageLog stageLog_;
    std::vector<Moment> deaths_;
    bool wasDead_ = false;
    std::string bubble_;
    double readUntil_ = 0;
    /// The minute at which the guide moved on to each of its chapters.
    std::map<int, double> guideChapters_;
    /// The minute at which the guide's last step was done, or -1.
    double finishedAt_ = -1;
};
