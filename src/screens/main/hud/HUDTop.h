#pragma once

#include <cstdint>

#include "framework/screens/UIBase.h"

class Image;
class Label;
class Particles;
class Slider;

/// The bar at the top of the main screen: name, level, hit points, experience, currencies and combat power.
class HUDTop : public Zun::UIBase {
public:
    /// The counters that rewards fly to.
    enum class TYPE_HUD_TOP { User, Money, FreeCash, Cash };

    void Show() override { OnShowBefore(); }

    /// Null for a number that is no counter.
    Image* GetHudImage(TYPE_HUD_TOP type) const;
    /// Has every value notify again, which redraws it here and wherever else it is watched.
    void DrawInfo();

protected:
    void OnShowBefore() override;

private:
    void SyncData();
    void DrawName();
    void DrawExp();
    void DrawCombatPower(uint64_t power);

    Ref<Image> ImgUserIcon{this, "ImgUserIcon"};
    Ref<Image> ImgMoney{this, "ImgMoney"};
    Ref<Image> ImgFreeCash{this, "ImgFreeCash"};
    Ref<Image> ImgCash{this, "ImgCash"};
    Ref<Label> TextMainLevel{this, "TextMainLevel"};
    Ref<Label> TextUserName{this, "TextUserName"};
    Ref<Label> TextCombatPower{this, "TextCombatPower"};
    Ref<Particles> ParticleCombatPower{this, "ParticleCombatPower"};
    Ref<Label> TextMoney{this, "TextMoney"};
    Ref<Label> TextFreeCash{this, "TextFreeCash"};
    Ref<Label> TextCash{this, "TextCash"};
    Ref<Slider> SliderExp{this, "SliderExp"};
    Ref<Slider> SliderHp{this, "SliderHp"};

    uint64_t _currentCombatPower = 0;
    /// The signed-in game that the screen shows.
    Owner session_;
};
