/*
 * Draws one dungeon reward: icon, count, first and bonus marks, and a frame that depends on the
 * item's type. Cards and equipment look up their grade in their own tables, while other items get
 * a plain background. The optional parts are switched on or off at each draw, so a cell can be
 * reused for another item.
 */
#include "screens/features/dungeon/CellDungeonItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "tables/Tables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"

REGISTER_COMPONENT(CellDungeonItem);

using Config::GetUIImage;
using Config::TYPE_ITEM;

void CellDungeonItem::DrawInfo(const Game::Model::ItemInfo& item, bool isFirst, bool isBonus) {
    ImgIcon->SetSprite(UtilityUI::ItemImg(item.Type, item.Index));
    DrawFrame(item);
    AnimEffect->SetActive(isFirst);
    TextFirstReward->SetActive(isFirst);
    ShowBonusReward(isBonus);
    TextCount->SetText("x " + Zun::Utility::NumberUnitAdd(item.Count));
}

void CellDungeonItem::ShowBonusReward(bool isShow) {
    ImgCellBg->SetSprite(GetUIImage(isShow ? "common_small_bg_3" : "common_small_bg_1"));
    TextBonusReward->SetActive(isShow);
}

void CellDungeonItem::DrawFrame(const Game::Model::ItemInfo& item) {
    const bool isCard = item.Type == TYPE_ITEM::CARD;
    const bool isEquipment = item.Type == TYPE_ITEM::EQUIPMENT;
    // Set before the early returns, so that nothing of an earlier item stays visible. Cards show
    // the label and the cover, equipment the label and the grade text, other items none of them.
    ImgGrade->SetActive(isCard || isEquipment);
    ImgGradeCover->SetActive(isCard);
    TextGrade->SetActive(isEquipment);
    if (isCard) return DrawGrade(Zun::GetTable<Zun::Character>().GetData(item.Index).grade);
    if (!isEquipment) return ImgBg->SetSprite(GetUIImage("common_cash_bg2"));

    const Zun::EquipmentData piece = Zun::GetTable<Zun::Equipment>().GetData(item.Index);
    // `grade1` picks the frame's sprites; `grade2` appears only in the text.
    DrawGrade(piece.grade1);
    TextGrade->SetText(Format(Zun::GetString("common_equip_grade2"), piece.grade2));
}

void CellDungeonItem::DrawGrade(int grade) {
    // Grade 3, for example, uses `common_grade_3_s`, `common_grade_label_3` and
    // `common_grade_3_s_f`. The cover is set for equipment too, where it stays hidden.
    ImgBg->SetSprite(GetUIImage(Format("common_grade_{0}_s", grade)));
    ImgGrade->SetSprite(GetUIImage(Format("common_grade_label_{0}", grade)));
    ImgGradeCover->SetSprite(GetUIImage(Format("common_grade_{0}_s_f", grade)));
}
