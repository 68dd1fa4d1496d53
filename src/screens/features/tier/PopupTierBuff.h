#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellTierBuff;
class Image;
class Label;
class Toggle;

/// The options of the tiers won, in five presets. Dice re-roll all that are not locked.
class PopupTierBuff : public Zun::UIBase {
public:
    void Show() override;
    void DrawInfo();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void DrawPresetTab();
    void CheckDiceCount();
    void ApplyAdvancementBuff(Config::ADVANCEMENT_SLOT slot);
    void CallbackAdvancementBuff();
    void OnClickDice();
    void SendOptionChange();

    RefList<Toggle> TapToggles{this, "TapToggles"};
    Ref<Button> BtnScope{this, "BtnScope"};
    Ref<Button> BtnDice{this, "BtnDice"};
    Ref<Image> ImgDice{this, "ImgDice"};
    Ref<Label> TextDiceCount{this, "TextDiceCount"};
    Zun::CellList<CellTierBuff> _listTier{this, "CellTier"};
    /// A re-roll would throw away an option of the greatest strength.
    bool _isMaxOptionTier = false;
};
