#pragma once

#include "framework/screens/UIBase.h"

class CellStatUpInfo;

/// What the hero's level adds to the six base stats, beside what the next level would.
class PopupCharacterLevelInfo : public Zun::UIBase {
public:
    void Show() override;

private:
    Ref<CellStatUpInfo> CellLevel{this, "CellLevel"};
    RefList<CellStatUpInfo> CellStatUpInfos{this, "CellStatUpInfo"};
};
