#pragma once

#include <cstdint>

#include "battle/formulas/AttackData.h"
#include "battle/objects/BattleObjectPool.h"

class Label;
class SpriteRenderer;

/// The number that pops up over a struck unit, or the badge of a counter-strike.
class DamageObject : public BattleObject {
public:
    /// The later hits of a volley (`timing` above 0) stand lower and stay longer. A number that would start where
    /// numbers of any unit are in the air starts beside or above them instead, clear of each for as long as both are
    /// shown.
    void PlayDamageObject(uint64_t damage, const Game::Model::AttackData& attackData, int timing);

protected:
    void OnDestroy() override;

private:
    /// Where a number may be seen over its flight, on the battle field.
    struct Flight {
        float left = 0, right = 0;
        /// Its box as it pops, and the lowest and highest points of its whole flight.
        float popBottom = 0, popTop = 0;
        float bottom = 0, top = 0;
    };

    void DrawNumber(uint64_t damage, const Game::Model::AttackData& attackData);
    /// How far, in its own units, it moves from where it stands to keep its flight clear of the others.
    Vec2 MoveClear(float rise) const;
    /// How many numbers in the air a flight would meet.
    int Meetings(const Flight& mine) const;
    /// Its flight when it starts at `start` on the field and rises by `rise`.
    Flight FlightAt(Vec2 start, float rise) const;
    /// What it shows, at the size at which it comes to rest, on the field.
    Vec2 RestSize() const;
    float FieldScale() const;
    void TakeOff();
    void Land();

    /// Of the flight under way: the frame in which it started and where it may be seen.
    int64_t startFrame_ = -1;
    Flight flight_;
    float popScale_ = 1;

    Ref<Node> Figure{this, "Figure"};
    Ref<Node> SpCriticalBg{this, "SpCriticalBg"};
    Ref<SpriteRenderer> SpAttribute{this, "SpAttribute"};
    Ref<Node> SpCounter{this, "SpCounter"};
    Ref<Label> TextDamage{this, "TextDamage"};
    Ref<Label> TextCritical{this, "TextCritical"};
};
