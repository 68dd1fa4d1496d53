/*
 * Shows one line-up slot by switching on the node that matches its state and, for a hero in place,
 * the card's picture. ACTIVE and ACTIVE_SELECT share a node and differ by the select mark.
 */
#include "screens/main/hud/cells/CellHUDLinkSlot.h"

#include "engine/render/Image.h"
#include "framework/ConfigAsset.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(CellHUDLinkSlot);

void CellHUDLinkSlot::DrawInfo(HUD_LINK_SLOT type, int idx) {
    using enum HUD_LINK_SLOT;
    TypeSlot = type;
    Idx = idx;
    // NONE is stored but draws nothing, so the cell keeps its last look.
    if (type == NONE) return;

    const bool isActive = type == ACTIVE || type == ACTIVE_SELECT;
    ObjSlotLock->SetActive(type == LOCK);
    ObjSlotEmpty->SetActive(type == EMPTY);
    ObjSlotActive->SetActive(isActive);
    ObjSlotDisable->SetActive(type == DISABLE);
    if (isActive) ImgActiveSelect->SetActive(type == ACTIVE_SELECT);

    if (type == LOCK || type == EMPTY) {
        ImgCharacter->SetActive(false);
    } else if (idx != 0) {
        ImgCharacter->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, idx));
        ImgCharacter->SetColor(Config::GetColor(isActive ? "white" : "Default_Gray"));
        ImgCharacter->SetActive(true);
    }
}
