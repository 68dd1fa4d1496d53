#pragma once

#include <map>

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"

class CellEventReward;
class DynamicProgressBar;
class Image;
class Label;
class Toggle;

/// The trade event: three boards on which event goods buy a spin of a roulette. The server draws the reward first;
/// the highlight only runs to it.
class PopupBurgerqueenEvent : public Zun::UIBase {
public:
    void Show() override;
    void Hide() override;
    /// The outcome of a trade, as its reply tells it.
    void SetData(bool isSuccess, Config::TYPE_BURGERQUEEN type, int rewardIndex,
                 const std::vector<ItemInfo>& rewardList);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickTab(Config::TYPE_BURGERQUEEN board);
    void DrawInfo();
    void DrawItemInfo();
    void DrawButtonInfo();
    void DrawProgressInfo(int completed);
    void SetSelectedIndex(int idx);
    void ShowPopupDialog(const std::string& key);

    void Trade();
    void OnTraded();
    Routine Roulette(int rewardIndex);
    void EndRoulette();

    Ref<Label> TextRemainTime{this, "TextRemainTime"};
    Ref<Node> ImgDialog{this, "ImgDialog"};
    Ref<Label> TextDialog{this, "TextDialog"};
    Ref<Button> BtnInfo{this, "BtnInfo"};
    RefList<Toggle> Tabs{this, "Tab"};
    RefList<Image> ImgIcons{this, "ImgIcon0"};
    RefList<Label> TextCounts{this, "TextCount0"};
    Ref<DynamicProgressBar> DynamicProgress{this, "DynamicProgress"};
    Zun::CellList<CellEventReward> cellEventRewards{this, "CellEventReward"};
    Ref<Button> BtnTrade{this, "BtnTrade"};
    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextCount{this, "TextCount"};

    Config::TYPE_BURGERQUEEN typePanel = Config::TYPE_BURGERQUEEN::TYPE_1;
    /// By a reward's `idx`.
    std::map<int, CellEventReward*> DicIndexToCell;
    /// 0 highlights nothing.
    int selectIndex = 0;
    bool IsPageComplete = false;
    /// What the last trade won; 0 when it won nothing.
    int wonIndex_ = 0;
    /// While it runs, it holds the screen lock.
    Subscription roulette_;
};
