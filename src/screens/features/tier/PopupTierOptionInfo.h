#pragma once

#include <span>

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellTierStat;
class Label;

namespace Zun {
struct AdvancementOptionProbData;
}

/// What a re-roll can give: the range of each option, and the chance of each strength.
class PopupTierOptionInfo : public Zun::UIBase {
public:
    void Show() override;

protected:
    void OnCreate() override;

private:
    void ShowDetail(bool isDetail);
    void DrawInfo();
    /// `rows` are those of one option, weakest first.
    void AddOption(std::span<const Zun::AdvancementOptionProbData> rows);
    void DrawChances();

    Ref<Button> BtnDetail{this, "BtnDetail"};
    Ref<Button> BtnDetailClose{this, "BtnDetailClose"};
    RefList<Label> _listText{this, "TextOption"};
    Ref<Node> ObjTierInfoDetails{this, "ObjTierInfoDetails"};
    Ref<Label> TextColorProb{this, "TextColorProb"};
    Zun::CellList<CellTierStat> details_{this, "CellTier"};
};
