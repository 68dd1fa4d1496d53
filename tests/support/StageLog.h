#pragma once

#include <string>
#include <vector>

/// The main stage that a scripted player's hero stands on, minute by minute of play, how often it has fallen back to a
/// lower stage, and the most experience it has held unspent.
class StageLog {
public:
    /// Notes the stage at that minute of play; a stage that has not changed is noted once.
    void Note(double minute, int chapter, int stage);
    /// "stage by minute:", then the stage at the start of each minute up to 15 and of every fifth after it.
    std::string Table(double minutes) const;
    /// How many times the hero has moved to a stage lower than the one it stood on.
    int FallsBack() const;
    /// Notes that the hero, at that level, holds experience enough for that many levels at once.
    void NoteExperience(double minute, int level, int levelsHeld);
    /// The most levels of experience held at once.
    int MostLevelsHeld() const { return mostHeld_.levels; }
    /// "most experience held: N levels at level L, minute M".
    std::string ExperienceLine() const;

private:
    struct Moment {
        double minute = 0;
        int chapter = 0;
        int stage = 0;
    };

    std::string StageAt(double minute) const;

    struct Held {
        double minute = 0;
        int level = 0;
        int levels = 0;
    };

    std::vector<Moment> moments_;
    Held mostHeld_;
};
