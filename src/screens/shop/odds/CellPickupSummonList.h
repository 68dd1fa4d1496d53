#pragma once

#include "engine/scene/Component.h"

class CellItem;
class Label;

namespace Zun {
struct PickupEventData;
}

/// One hero of a pickup season, with the chance of it and whether the player has it.
class CellPickupSummonList : public Component {
public:
    void DrawInfo(const Zun::PickupEventData& row);

private:
    Ref<CellItem> CellCharacterCard{this, "CellCharacterCard"};
    Ref<Node> ObjOwner{this, "ObjOwner"};
    Ref<Node> ObjUnOwner{this, "ObjUnOwner"};
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextProb{this, "TextProb"};
};
