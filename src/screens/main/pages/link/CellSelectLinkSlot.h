#pragma once

#include "screens/main/pages/link/CellSelectLinkSlotThumnail.h"

class CellSkill;
namespace Game::Model {
class PlayerBuild;
}

/// A link slot that also shows the skill which its hero casts.
class CellSelectLinkSlot : public CellSelectLinkSlotThumnail {
public:
    /// `owner` is whoever's line-up this is: the player, or an arena opponent. 0 only hides the skill.
    void DrawInfo(int cardIdx, Game::Model::PlayerBuild& owner);

private:
    Ref<CellSkill> CellCharacterSkill{this, "CellCharacterSkill"};
};
