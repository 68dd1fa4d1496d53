/*
 * Draws a piece of equipment from its table row and the player's record of it. DrawInfo with a row
 * stores that row and draws it; the version without arguments reads the record and the mounted
 * state afresh, so the cell can be redrawn after a change without passing data again.
 */
#include "screens/main/pages/equipment/CellEquipment.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/UtilityUI.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "screens/main/pages/PageText.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellEquipment);

void CellEquipment::OnCreate() {
    GetButton().OnClick(this, [this] {
        // Looked up at the tap, so the listener may be set after creation; without one the tap
        // does nothing.
        if (_clickListener) _clickListener(*this);
    });
}

void CellEquipment::DrawInfo(const Zun::EquipmentData& data) {
    InfoEquipmentData = data;
    DrawInfo();
}

void CellEquipment::DrawInfo() {
    const Zun::EquipmentData& row = InfoEquipmentData;
    PlayerBuild& build = UserData<PlayerBuild>();
    PlayerGoods& goods = UserData<PlayerGoods>();
    const auto record = build.GetUserEquipment(row.idx);
    // Without ownership the icon turns black and the level stays blank, but the copies are drawn
    // all the same.
    const bool isOwned = record->Index != 0 && record->IsGet;

    ImgGradeBg->SetSprite(Config::GetUIImage(Format("common_grade_{0}_s", row.grade1)));
    ImgIcon->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::EQUIPMENT, row.idx));
    ImgIcon->SetColor(isOwned ? Color::White() : Color::Black());
    TextLevel->SetText(isOwned ? PageText::Level(record->Level) : "");
    TextGrade->SetText(Format(Zun::GetString("common_equip_grade2"), row.grade2));
    ImgGrade->SetSprite(Config::GetUIImage(Format("common_grade_label_{0}", row.grade1)));
    DrawCopies(record->Count);
    ShowMount(goods.IsUserMountEquipment(row.idx));
}

void CellEquipment::DrawCopies(int held) {
    const int needed = Zun::Define::Int("equip_evolution_value");
    // The bar stops at full while the text keeps the true count. With 5 needed, 3 held gives 0.6
    // and "3/5", and 7 held gives 1 and "7/5". The comparison comes first, so a needed count of 0
    // is not divided by.
    BarCount->SetValue(held >= needed ? 1 : static_cast<float>(held) / static_cast<float>(needed));
    TextCount->SetText(PageText::OutOf(held, needed));
    TextCount->SetColor(Config::GetColor(held < needed ? "red" : "white"));
}

void CellEquipment::ShowGradeBg(bool isShow) {
    ImgGradeBg->SetActive(isShow);
}

void CellEquipment::ShowIcon(bool isShow) {
    ImgIcon->SetActive(isShow);
}

void CellEquipment::ShowTextLevel(bool isShow) {
    TextLevel->SetActive(isShow);
}

void CellEquipment::EnableBtn(bool isEnabled) {
    GetButton().SetEnabled(isEnabled);
}

Button& CellEquipment::GetButton() const {
    return *GetComponent<Button>();
}
