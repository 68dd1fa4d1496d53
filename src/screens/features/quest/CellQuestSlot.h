#pragma once

#include "engine/scene/Component.h"
#include "framework/config/ItemEnums.h"
#include "player/records/UserQuestData.h"

class Button;
class CellItem;
class Label;
class Slider;

/// A quest with its progress, its reward and the button that claims it.
class CellQuestSlot : public Component {
public:
    /// Takes the quest as the server has just stated it, and follows its progress until `Release`.
    void DrawInfo(Config::QUEST type, std::shared_ptr<Game::Model::UserQuestData> quest);
    void Release();
    /// Runs after the reply to a claim, with whether the reward was given.
    void SetCallbackReward(std::function<void(bool)> callback) { _onRewardCallback = std::move(callback); }
    const Game::Model::UserQuestData& Quest() const { return *_userQuestData; }
    Vec2 RewardButtonPosition() const;

    // The reward shown.
    Config::TYPE_ITEM RewardType = Config::TYPE_ITEM::NONE;
    int RewardIndex = 0;
    uint64_t RewardCount = 0;

protected:
    void OnCreate() override;

private:
    void DrawReward();
    void DrawState();
    void CountSecond();
    void OnClickReward();
    void SendClaim();

    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Ref<Slider> BarQuest{this, "BarQuest"};
    Ref<Label> TextQuestCount{this, "TextQuestCount"};
    Ref<Button> BtnReward{this, "BtnReward"};
    Ref<Node> BtnInComplete{this, "BtnInComplete"};
    Ref<Node> ImgAllComplete{this, "ImgAllComplete"};
    Ref<::CellItem> CellItem{this, "CellReward"};
    Ref<Label> TextRewardCount{this, "TextRewardCount"};

    Config::QUEST _type = Config::QUEST::NONE;
    std::shared_ptr<Game::Model::UserQuestData> _userQuestData;
    /// Kept from the draw: counting on the device marks a quest complete before its reward is taken.
    bool claimed_ = false;
    Subscription _obsSec;
    Subscription _obsCurrentTask;
    bool _prevInteractable = false;
    std::function<void(bool)> _onRewardCallback;
};
