#pragma once

#include "engine/tween/Tween.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "screens/features/dungeon/SeasonCountdown.h"

class CellDungeonFloor;
class CellDungeonGoldEXP;
class CellDungeonPVP;
class CellDungeonScrollFloor;
class Image;
class ScrollView;

/// The ways into one kind of dungeon, or into the arena. Its arrows go round the five kinds.
class PopupDungeonFloors : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Config::TYPE_DUNGEON type);
    void Hide() override;
    void DrawInfo();
    void OnClick(bool isRight);

    /// 1 is the top and 0 the bottom.
    void MoveVerticalScrollTo(float value);
    /// Takes `duration` seconds from the top, and less from further down.
    Tween MoveVerticalScrollTo(float endValue, float duration);
    void ResetVerticalScroll() { MoveVerticalScrollTo(1); }

protected:
    void OnCreate() override;

private:
    /// Draws, after asking the server for the counters of the kinds that have them.
    void CheckKind();
    void DrawHeader();
    void HideEntries();
    void DrawEquipmentFloors();
    void DrawDefenseFloors();
    void SetUpFloor(CellDungeonFloor& cell);
    /// Folds every equipment floor but `unfolded`, which may be null.
    void UnfoldOnly(const CellDungeonFloor* unfolded);
    void ScrollDownSoon();

    Ref<ScrollView> ScrollList{this, "ScrollList"};
    Ref<CellDungeonPVP> CellPVP{this, "CellPVP"};
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnArrowLeft{this, "BtnArrowLeft"};
    Ref<Button> BtnArrowRight{this, "BtnArrowRight"};
    Ref<Node> ObjTicket{this, "ObjTicket"};
    Ref<Image> ImgTicket{this, "ImgTicket"};
    Ref<Label> TextTicketCount{this, "TextTicketCount"};
    Ref<Label> TextFloors{this, "TextFloors"};
    Ref<Image> ImgBg{this, "ImgBg"};
    SeasonCountdown season_{this, "TextRemainTime"};
    Zun::CellList<CellDungeonFloor> _cellItemList{this, "CellItem",
                                                  [this](CellDungeonFloor& cell, int) { SetUpFloor(cell); }};
    Zun::CellList<CellDungeonScrollFloor> _cellDungeonScrollItemList{this, "CellDungeonScrollItem"};
    Zun::CellList<CellDungeonGoldEXP> _cellDungeonGoldExp{this, "CellDungeonGoldEXPItem"};
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::EQUIPMENT;
    Tween _scrollTweener;
};
