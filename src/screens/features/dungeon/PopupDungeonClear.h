#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "screens/features/dungeon/DungeonEntry.h"

class CellDungeonItem;
class Image;
class Label;

/// The result of a dungeon run, played or swept, with the way into the next one.
///
/// A played run's battle stays paused behind it, so the only ways out are to confirm or to start another run.
class PopupDungeonClear : public Zun::UIBase {
public:
    using BTN_TYPE = DungeonEntry::BTN_TYPE;
    using Items = std::vector<Game::Model::ItemInfo>;

    bool IsClear() const { return _isClear; }
    void SetIsClear(bool isClear);

    using UIBase::Show;
    /// `callBack` runs when the player confirms, and not when another run starts.
    void Show(const Items& itemList, const Items& bonusList, Action callBack);
    /// Moves `floor` and `stage` on to the entry that follows them. False, leaving them alone, after the last.
    static bool TryGetNextStageInfo(Config::TYPE_DUNGEON type, int& floor, int& stage);
    void OnClick(BTN_TYPE button);
    void OnClickConfirm();
    /// The battle waits for the callback, so it also runs when something else than Confirm closes the popup.
    void Hide() override;

protected:
    void OnCreate() override;

private:
    void DrawRewards(Items items, const Items& bonuses);
    void DrawNextStage();
    void DrawHunt(const Items& items);
    void DrawNextHunt();
    void DrawNextButtons(BTN_TYPE shown);
    void OpenNextTicket() const;
    void RunAgain(bool isAD);

    Ref<Node> ObjClear{this, "ObjClear"};
    Ref<Node> ObjFail{this, "ObjFail"};
    Ref<Node> ObjDungeonBasic{this, "ObjDungeonBasic"};
    Ref<Node> ObjNoItems{this, "ObjNoItems"};
    Ref<Label> TextGold{this, "TextGold"};
    Ref<Label> TextExp{this, "TextExp"};
    Ref<Node> ObjDungeonGoldExp{this, "ObjDungeonGoldExp"};
    Ref<Label> TextGoldExpHuntCount{this, "TextGoldExpHuntCount"};
    Ref<Label> TextGoldExpAddValue{this, "TextGoldExpAddValue"};
    Ref<Label> TextGoldExpReward{this, "TextGoldExpReward"};
    Ref<Image> ImgGoldExpReward{this, "ImgGoldExpReward"};
    Ref<Label> TextGoldExpTotalReward{this, "TextGoldExpTotalReward"};

    // After a sweep.
    Ref<Node> ObjDungeonBtns{this, "ObjDungeonBtns"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};

    // After a played run.
    Ref<Node> ObjDungeonSkipBtns{this, "ObjDungeonSkipBtns"};
    Ref<Button> BtnConfirmSkip{this, "BtnConfirmSkip"};
    Ref<Button> BtnNext{this, "BtnNext"};
    Ref<Label> TextNext{this, "TextNext"};
    Ref<Image> ImgNextTicket{this, "ImgNextTicket"};
    Ref<Label> TextNextTicket{this, "TextNextTicket"};
    Ref<Button> BtnNextFree{this, "BtnNextFree"};
    Ref<Label> TextNextFree{this, "TextNextFree"};
    Ref<Button> BtnNextAD{this, "BtnNextAD"};
    Ref<Label> TextNextAD{this, "TextNextAD"};

    Zun::CellList<CellDungeonItem> _cellItems{this, "CellItem"};
    Action _callBackConfirm;
    bool _isClear = false;
};
