/*
 * Declares a popup that holds one level row and the option selected for it. The same row feeds the
 * drawing, the confirmation and the claim.
 */
#pragma once

#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"
#include "tables/rows/SummonTables.h"

class CellItem;

/// Lets the player pick a summon level's reward: its first slot or, where there is a choice, the other four.
class PopupSummonLvRewardSelect : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(const Zun::SummonLevelData& row);

protected:
    void OnCreate() override;

private:
    // The claim sends these as numbers, 1 for the first option and 2 for the second, so their
    // order must not change.
    enum class TYPE_SELECT { NONE, SELECT_01, SELECT_02 };

    // Builds a new list from the stored row at each call, so Show must have set the row.
    std::vector<ItemInfo> RewardItems(TYPE_SELECT option) const;
    void OnClickSelect(TYPE_SELECT option);
    void DrawInfo();
    void DrawOption(TYPE_SELECT option, const RefList<CellItem>& cells, Button& button, Node& mark);
    void OnClickConfirm();
    void Claim();

    Ref<Button> BtnConfirmSelect01{this, "BtnConfirmSelect01"};
    Ref<Node> ObjSelect01On{this, "ObjSelect01On"};
    RefList<CellItem> CellItems01{this, "CellItems01_"};
    Ref<Node> ObjSelect02{this, "ObjSelect02"};
    Ref<Button> BtnConfirmSelect02{this, "BtnConfirmSelect02"};
    Ref<Node> ObjSelect02On{this, "ObjSelect02On"};
    RefList<CellItem> CellItems02{this, "CellItems02_"};
    Ref<Node> TextChoice{this, "TextChoice"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};

    TYPE_SELECT _type = TYPE_SELECT::NONE;
    // A copy, so the popup does not depend on the caller's row while the player decides.
    Zun::SummonLevelData _summonLevelData;
};
