/*
 * Declares the cell that shows a fighter's name, power and league.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// One side of an arena match.
class CellArenaFighter : public Component {
public:
    // `league` is the number the player sees, so a stored tier index needs 1 added first.
    void DrawInfo(const std::string& name, uint64_t combatPower, int league);

private:
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextPower{this, "TextPower"};
    Ref<Image> IconTier{this, "IconTier"};
    Ref<Label> TextTier{this, "TextTier"};
};
