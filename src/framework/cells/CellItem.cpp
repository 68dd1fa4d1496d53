/*
 * Draws an item stack by switching on the images that suit its kind. `DrawItemInfo` records the
 * stack in the shared `ItemInfo` and passes it to the draw for its type, which picks sprites by
 * index or by the grade found in the tables. The draws switch on what they need and mostly leave
 * other parts as they were, so `InitDraw` has to clear the cell between different kinds. The
 * recorded stack is also what the tooltip, bound in `OnStart`, has to go by.
 */
#include "framework/cells/CellItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/popups/PopupInfoSmall.h"
#include "framework/screens/UISystem.h"
#include "player/records/ItemInfo.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"

using namespace Config;

REGISTER_COMPONENT(CellItem);

namespace {

constexpr int kCountGroups = 2;

std::string CountText(const BigInt& count) {
    return "x " + Zun::Utility::NumberUnitAdd(count, kCountGroups);
}

Sprite GradeBacking(int grade) {
    return GetUIImage(Format("common_grade_{0}_s", grade));
}

Sprite GradeRim(int grade) {
    return GetUIImage(Format("common_grade_{0}_s_f", grade));
}

void Show(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    image.SetActive(true);
}

}  // namespace

// The record is allocated once and later draws assign into it, so whoever shares the pointer sees
// the newest stack.
CellItem::CellItem() : ItemInfo(std::make_shared<Game::Model::ItemInfo>()) {}

void CellItem::OnStart() {
    // The popup is handed over through a callback that captures this cell, hence the `WhileAlive`
    // wrapper around it.
    GameRoot::Instance().UISystem().GetUI<PopupInfoSmall>(
        WhileAlive(this, [this](PopupInfoSmall& tooltip) { tooltip.Bind(*this); }));
}

Button& CellItem::GetButton() const {
    // Adds the button on first use, so this can change the node although the method is const.
    return GetNode().GetOrAddComponent<Button>();
}

void CellItem::InitDraw() {
    // The draw by grade swaps this sprite for a rim and tints the icon. Both are put back here, or
    // the next item would inherit them.
    ImgBgItem->SetSprite(GetUIImage("common_cash_bg2"));
    ShowBgItem(true);
    ImgCellIcon->SetColor(Color::White());
    for (const auto* image : {&ImgBgGrade, &ImgBgGradeCover, &ImgCellIcon, &ImgIconCharacter, &ImgIconEquip,
                              &ImgCharacterAttribute, &ImgGradeLabel}) {
        (*image)->SetActive(false);
    }
    for (const auto* mark : {&ImgCheck, &ImgDisabledCover, &ObjFirstClear, &ObjRandom, &ImgSelect}) {
        (*mark)->SetActive(false);
    }
    TextEquipLevel->SetActive(false);
    TextEquipGrade->SetActive(false);
}

void CellItem::DrawInfo(const Game::Model::ItemInfo& itemInfo) {
    DrawItemInfo(itemInfo.Type, itemInfo.Index, itemInfo.Count);
}

// The record is written before the switch, so a type that ends in `default` draws nothing yet
// still replaces the remembered stack. The text is made from the full `count`, while the record
// holds it as 64 bits.
void CellItem::DrawItemInfo(TYPE_ITEM type, int index, const BigInt& count) {
    *ItemInfo = {type, index, count.ToUInt64()};
    switch (type) {
        case TYPE_ITEM::ITEM:
        case TYPE_ITEM::ITEM_RANDOM:
        case TYPE_ITEM::GOODS:
        case TYPE_ITEM::SOUL: return DrawItem(type, index, count);
        case TYPE_ITEM::CARD: return DrawCard(type, index, count);
        case TYPE_ITEM::EQUIPMENT: return DrawEquipment(type, index, count);
        // For a buff, `index` carries the kind of buff, and `count` is the input from which its
        // multiplier is worked out.
        case TYPE_ITEM::BUFF: return DrawBuff(static_cast<TYPE_BUFF>(index), count);
        default: return;
    }
}

void CellItem::DrawInfo(TYPE_ITEM type, int index, std::string_view cellText) {
    DrawIcon(UtilityUI::ItemImg(type, index), cellText);
}

void CellItem::DrawInfo(TYPE_ITEM_DEFAULT type, TYPE_GRADE grade) {
    // The rim stands in for the usual background here, and the grade's colour goes on the icon,
    // which is a default picture for the type.
    ImgBgItem->SetSprite(GradeRim(ToInt(grade)));
    Show(*ImgCellIcon, GetUIImage(Format("common_icon_default_{0}", type)));
    ImgCellIcon->SetColor(GetColor(Format("GetItemGrade_{0}", grade)));
    DrawGradeLabel(ToInt(grade));
    TextCellText->SetText("");
    ShowRandom(true);
}

void CellItem::DrawItem(TYPE_ITEM type, int index, const BigInt& count) {
    DrawIcon(UtilityUI::ItemImg(type, index), CountText(count));
}

void CellItem::DrawCard(TYPE_ITEM type, int index, const BigInt& count) {
    TextCellText->SetText(CountText(count));
    int grade = ToInt(TYPE_GRADE::N);
    // Index 0 stands for no particular hero: the table is not consulted, the portrait is hidden,
    // and the backing and rim take grade N without a grade label.
    if (index == 0) {
        ShowIconCharacter(false);
    } else {
        const Zun::CharacterData hero = Zun::GetTable<Zun::Character>().GetData(index);
        grade = hero.grade;
        Show(*ImgIconCharacter, UtilityUI::ItemImg(type, hero.idx));
        DrawGradeLabel(grade);
    }
    Show(*ImgBgGrade, GradeBacking(grade));
    Show(*ImgBgGradeCover, GradeRim(grade));
}

void CellItem::DrawEquipment(TYPE_ITEM type, int index, const BigInt& count) {
    // The grade comes from the equipment's table row and picks both the backing and the label.
    // Unlike a card, equipment gets no rim over it.
    const int grade = Zun::GetTable<Zun::Equipment>().GetData(index).grade1;
    TextCellText->SetText(CountText(count));
    Show(*ImgIconEquip, UtilityUI::ItemImg(type, index));
    Show(*ImgBgGrade, GradeBacking(grade));
    DrawGradeLabel(grade);
}

void CellItem::DrawBuff(TYPE_BUFF type, const BigInt& count) {
    // The caption shows the multiplier worked out from `count`, set into a localized string, and
    // not the count itself.
    const float multiplier = UtilityUI::GetShopBuffValue(count.ToInt(), true);
    DrawIcon(UtilityUI::BuffImg(type), Format(Zun::GetString("common_package_buff_count"), multiplier));
}

void CellItem::DrawIcon(const Sprite& icon, std::string_view text) {
    Show(*ImgCellIcon, icon);
    TextCellText->SetText(text);
    // Shows the caption again if `ShowCellText` had hidden it. Cards and equipment set their text
    // without this step, so there the label stays as visible as it was.
    ShowCellText(true);
}

void CellItem::DrawGradeLabel(int grade) {
    Show(*ImgGradeLabel, GetUIImage(Format("common_grade_label_{0}", grade)));
}

void CellItem::ShowBgItem(bool isShow) {
    // The backing fills in behind the background, so the two are shown and hidden together.
    ImgBacking->SetActive(isShow);
    ImgBgItem->SetActive(isShow);
}

void CellItem::ShowBgGrade(bool isShow) {
    ImgBgGrade->SetActive(isShow);
}

void CellItem::ShowCellIcon(bool isShow) {
    ImgCellIcon->SetActive(isShow);
}

void CellItem::ShowCellText(bool isShow) {
    TextCellText->SetActive(isShow);
}

void CellItem::ShowIconCharacter(bool isShow) {
    ImgIconCharacter->SetActive(isShow);
}

void CellItem::ShowIconEquip(bool isShow) {
    ImgIconEquip->SetActive(isShow);
}

void CellItem::ShowBgGradeCover(bool isShow) {
    ImgBgGradeCover->SetActive(isShow);
}

void CellItem::ShowGrade(bool isShow) {
    ImgGradeLabel->SetActive(isShow);
}
