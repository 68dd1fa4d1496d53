/*
 * Declares the popup that trades spare cards. A caller passes a hero's row to Show, which draws
 * it; later redraws and the exchange request use the same stored row.
 */
#pragma once

#include "framework/screens/UIBase.h"
#include "tables/rows/HeroTables.h"

class CellItem;
class Label;
class LinkHeroPortrait;
class SpareCardBar;

/// Trades a hero's spare cards for random ones: with luck of the next grade, otherwise of the same.
class PopupCardExchange : public Zun::UIBase {
public:
    using UIBase::Show;
    // Without the using-declaration above, this overload would hide the base class's Show.
    void Show(const Zun::CharacterData& characterData);

protected:
    void OnCreate() override;

private:
    void DrawInfo();
    void OnClickExchangeBtn();

    Ref<LinkHeroPortrait> Portrait{this, "LinkHeroPortrait"};
    Ref<SpareCardBar> BarCardCount{this, "SpareCardBar"};
    Ref<CellItem> CellHighGrade{this, "CellHighGrade"};
    Ref<Label> TextHighGradeTakeCountValue{this, "TextHighGradeTakeCountValue"};
    Ref<Label> TextHighGradeTakeProbValue{this, "TextHighGradeTakeProbValue"};
    Ref<CellItem> CellSameGrade{this, "CellSameGrade"};
    Ref<Label> TextSameGradeTakeCountValue{this, "TextSameGradeTakeCountValue"};
    Ref<Label> TextSameGradeTakeProbValue{this, "TextSameGradeTakeProbValue"};
    Ref<Button> BtnExchange{this, "BtnExchange"};
    Ref<Button> BtnCancel{this, "BtnCancel"};
    // A copy, so the popup does not rely on the caller's row staying alive while it is open.
    Zun::CharacterData CharacterData;
};
