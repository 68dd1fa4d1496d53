#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/config/Config.h"
#include "player/records/Records.h"

class Animator;
class Button;
class Image;
class Label;
class SummonButton;
class SummonLevelBar;

/// One kind of summon in the shop: its prices, its free summon after an ad, and the way to its odds and level rewards.
class CellShopSummon : public Component {
public:
    void DrawInfo(std::shared_ptr<UserShopSummonData> record);
    /// Runs after each reply to a summon, and again when its result popup closes.
    void SetCallback(Action callback) { _callback = std::move(callback); }

    void Configure(const LayoutElement& element) override;

protected:
    void OnCreate() override;

private:
    Config::SHOP_SUMMON Kind() const;

    void DrawHeader();
    void DrawButtons();
    void DrawSummonPickupInfo();
    void DrawSummonSapphireInfo();
    void StartTimerSec();
    void TickAdTimer();
    void DrawAdButton();
    void SettingRedDot();
    void DrawRedDot();
    void SettingTutorial();

    void OnClickSummon(int count, int cost);
    void OnClickSummonAd();
    void SendSummon(int count, bool isAds);
    void OnClickSummonInfo();

    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Image> ImgBgTitle{this, "ImgBgTitle"};
    Ref<Image> ImgBgPattern{this, "ImgBgPattern"};
    Ref<Image> ImgSummonIcon{this, "ImgSummonIcon"};
    Ref<Node> ImgSummonEvent{this, "ImgSummonEvent"};
    Ref<Label> TextSummonEvent{this, "TextSummonEvent"};
    Ref<Label> TextInfoTitle{this, "TextInfoTitle"};
    Ref<Label> TextInfoDesc{this, "TextInfoDesc"};
    Ref<Button> BtnInfo{this, "BtnInfo"};
    Ref<SummonLevelBar> LevelBar{this, "SummonLevelBar"};
    Ref<Button> BtnSummonLvReward{this, "BtnSummonLvReward"};
    Ref<Animator> AnimSummonLvReward{this, "AnimSummonLvReward"};

    Ref<Node> ObjSapphireInfo{this, "ObjSapphireInfo"};
    Ref<Label> TextSummonInfoDesc{this, "TextSummonInfoDesc"};
    Ref<Label> TextSummonInfoTime{this, "TextSummonInfoTime"};
    Ref<Label> TextSummonProbabilityDesc{this, "TextSummonProbabilityDesc"};
    Ref<Label> TextSummonNotice{this, "TextSummonNotice"};

    Ref<SummonButton> BtnSummonOne{this, "BtnSummonOne"};
    Ref<SummonButton> BtnSummon{this, "BtnSummon"};
    Ref<Button> BtnSummonAd{this, "BtnSummonAd"};
    Ref<Label> TextSummonAd{this, "TextSummonAd"};
    Ref<Label> TextSummonAdFreeCount{this, "TextSummonAdFreeCount"};
    Ref<Node> ObjAdTimer{this, "ObjAdTimer"};
    Ref<Label> TextAdTimer{this, "TextAdTimer"};

    Color ColorBlue;
    Color ColorPurple;
    std::shared_ptr<UserShopSummonData> _userShopSummonData;
    Action _callback;
    /// The countdowns of what is drawn now.
    Lifetime drawn_;
    Subscription _disposable;
    int _waitTime = 0;
    /// The badges are numbered by the cell's place, since the kind that it shows changes as events come and go.
    int badgeId_ = -1;
};
