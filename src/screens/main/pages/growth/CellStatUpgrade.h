#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;
class PageGroth;
class UpgradeBurst;

/// One base stat of the growth page. Holding its button buys levels on the device, twenty times a second; the server
/// hears of the whole hold in one request.
class CellStatUpgrade : public Component {
public:
    /// The levels that one press buys on a tab.
    static int StatGrothLevel(Config::TYPE_GROTH tab);

    void Create(PageGroth& page, Config::TYPE_STAT_BASE type);
    void DrawInfo(Config::TYPE_GROTH tab);
    /// Takes back the presses not yet sent and says whether new ones count. `initMaster` passes the stat to the hero.
    void PointEvent(bool isAble, bool initMaster);

    Ref<Button> BtnUpgrade{this, "BtnUpgrade"};

protected:
    void OnDisable() override;

private:
    struct Purchase {
        int levels = 0;
        uint64_t gold = 0;
    };

    void SettingRedDot();
    void SettingTutorial();
    void DrawRedDot() const;

    int Level() const;
    int MaxLevel() const;
    /// What the next press buys: no level at the cap, and never a level beyond it.
    Purchase UpgradeValue() const;
    static bool CanBuy(Purchase purchase);

    Routine Hold();
    void EndHold();
    void UpGrade();
    void SendUpGrade();
    void CallbackUpGrade();
    void TakeBack(Purchase purchase) const;
    void MainStatSync() const;
    void ShowEffect();

    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextStatName{this, "TextStatName"};
    Ref<Label> TextStatLevel{this, "TextStatLevel"};
    Ref<Label> TextStat{this, "TextStat"};
    Ref<Label> TextPrice{this, "TextPrice"};
    Ref<Node> ImgPrice{this, "ImgPrice"};
    Ref<UpgradeBurst> Burst{this, "UpgradeBurst"};

    PageGroth* page_ = nullptr;
    Config::TYPE_STAT_BASE _typeState = Config::TYPE_STAT_BASE::ATK;
    Config::TYPE_GROTH _typeGroth = Config::TYPE_GROTH::X1;
    int _redDotId = 0;
    /// The press that the row shows.
    Purchase _upGradeValue;
    bool acceptsPresses_ = true;
    Subscription hold_;
    /// Applied on the device but not sent yet, and the signed-in game in which that happened.
    Purchase unsent_;
    Owner session_;
};
