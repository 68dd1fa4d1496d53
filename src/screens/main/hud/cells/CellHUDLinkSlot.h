#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Image;

/// A place in the line-up of link heroes.
class CellHUDLinkSlot : public Component {
public:
    /// ACTIVE_SELECT is the hero whose turn it is, and DISABLE one whose turn is over.
    enum class HUD_LINK_SLOT { NONE = -1, LOCK, EMPTY, ACTIVE, ACTIVE_SELECT, DISABLE };

    HUD_LINK_SLOT TypeSlot = HUD_LINK_SLOT::NONE;
    /// The hero's card; 0 is none.
    int Idx = 0;

    void DrawInfo(HUD_LINK_SLOT type, int idx);

private:
    Ref<Node> ObjSlotLock{this, "ObjSlotLock"};
    Ref<Node> ObjSlotEmpty{this, "ObjSlotEmpty"};
    Ref<Node> ObjSlotActive{this, "ObjSlotActive"};
    Ref<Node> ObjSlotDisable{this, "ObjSlotDisable"};
    Ref<Node> ImgActiveSelect{this, "ImgActiveSelect"};
    Ref<Image> ImgCharacter{this, "ImgCharacter"};
};
