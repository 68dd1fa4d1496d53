#pragma once

#include "engine/scene/Component.h"
#include "player/records/HeroRecords.h"

class Image;
class Label;
class Toggle;

/// The option of one tier, with the lock that keeps it out of a re-roll.
class CellTierBuff : public Component {
public:
    void DrawInfo(Config::TIER_ADVANCEMENT tier);
    /// Called after the lock has changed.
    void SetCallBack(Action callback) { _callback = std::move(callback); }

    /// As last drawn; not open for a tier that has not been won.
    Game::Model::AdvancementOption OptionData;

protected:
    void OnCreate() override;

private:
    void DrawText(bool isWon);
    void OnTab();
    void CallbackLock();

    Ref<Node> ImgBgLock{this, "ImgBgLock"};
    Ref<Node> ImgBgUnLock{this, "ImgBgUnLock"};
    Ref<Image> ImgIconTier{this, "ImgIconTier"};
    Ref<Label> TextBuff{this, "TextBuff"};
    Ref<Toggle> TabLock{this, "TabLock"};
    Ref<Node> ImgLock{this, "ImgLock"};
    Ref<Node> ImgUnLock{this, "ImgUnLock"};
    Config::TIER_ADVANCEMENT _tier = Config::TIER_ADVANCEMENT::NONE;
    Action _callback;
};
