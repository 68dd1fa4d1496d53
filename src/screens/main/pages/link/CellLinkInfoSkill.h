#pragma once

#include "engine/scene/Component.h"

class CellSkill;

/// One of the three skill tabs of the link hero panel.
class CellLinkInfoSkill : public Component {
public:
    void DrawInfo(int cardIdx, int skillIdx, int skillSlot);
    void CellSelect(bool isSelected) { ObjSelect->SetActive(isSelected); }

    Ref<CellSkill> CellCharacterSkill{this, "CellCharacterSkill"};

private:
    Ref<Node> ObjSelect{this, "ObjSelect"};
};
