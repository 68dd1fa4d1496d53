/*
 * Draws one character card, either alone or as a link slot, from a card index in which 0 means
 * empty. DrawInfo loads the card's table row and the player's own record into the cell, and the
 * attribute and skill methods read that row later, so they belong after it. The remaining Show
 * methods switch single layers on or off, for the caller to combine.
 */
#include "screens/main/pages/link/CellCharacterCard.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/UtilityUI.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "tables/rows/SkillTables.h"

REGISTER_COMPONENT(CellCharacterCard);

namespace {

// Attribute 0 means none: the icon is hidden whatever isShow says, and no sprite is looked up for
// it.
void ShowElement(Image& icon, bool isShow, int attribute) {
    if (attribute != 0) icon.SetSprite(Config::GetUIImage(Format("common_icon_attribute_{0}", attribute)));
    icon.SetActive(isShow && attribute != 0);
}

}  // namespace

void CellCharacterCard::OnCreate() {
    GetButton().OnClick(this, [this] {
        // The listener is optional, and a tap without one does nothing.
        if (_clickListener) _clickListener(*this);
    });
}

void CellCharacterCard::DrawInfo(int cardIdx) {
    CardIdx = cardIdx;
    ShowGradeBg(true);
    ShowIcon(cardIdx != 0);
    ShowGradeLabel(cardIdx != 0);
    if (cardIdx == 0) return DrawEmpty();

    DataCharacter = Zun::GetTable<Zun::Character>().GetData(cardIdx);
    DataUserCard = UserData<PlayerBuild>().GetUserCard(cardIdx);
    DrawFrame(DataCharacter.grade);
    ImgCard->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, cardIdx));
    ImgGradeLabel->SetSprite(Config::GetUIImage(Format("common_grade_label_{0}", DataCharacter.grade)));
    if (DataCharacter.grade > 0) ShowGradeCover(true);
}

void CellCharacterCard::DrawEmpty() {
    // The old row is cleared so that later calls to ShowAttribute or ShowSkill cannot show the
    // previous card's data. DataUserCard is null from here on, so its readers must allow for that.
    DataCharacter = {};
    DataUserCard = nullptr;
    DrawFrame(Config::ToInt(Config::TYPE_GRADE::N));
    TextLevel->SetText("");
    ShowAttribute(false);
}

void CellCharacterCard::DrawFrame(int grade) {
    ImgGradeBg->SetSprite(Config::GetUIImage(Format("common_grade_{0}_s", grade)));
    ImgGradeCover->SetSprite(Config::GetUIImage(Format("common_grade_{0}_s_f", grade)));
}

void CellCharacterCard::DrawSlotInfo(bool isLock, bool isAdd, int slot, int characterIdx) {
    LinkSlot = slot;
    DrawInfo(characterIdx);
    ImgCardBg->SetActive(characterIdx != 0);
    ImgSlotBg->SetActive(true);
    ImgSlotPlus->SetActive(isAdd);
    ImgSlotLock->SetActive(isLock);
    // Usable depends on the lock alone, so an open slot with no card in it still counts.
    IsUsableCard = !isLock;
}

void CellCharacterCard::ShowAttribute(bool isShow) {
    ShowElement(*ImgAttribute, isShow, DataCharacter.attr_type);
}

void CellCharacterCard::ShowBigAttribute(bool isShow, int typeAttribute) {
    ShowElement(*ImgBigAttribute, isShow, typeAttribute);
}

void CellCharacterCard::ShowSkill(bool isShow, int skillSlotIndex) {
    const int skill = DataCharacter.GetSkillIdx(skillSlotIndex);
    // A slot without a skill hides the icon even when isShow is true, and the skill table is not
    // asked for index 0.
    if (skill == 0) return HideSkill();
    ImgSkill->SetSprite(Config::GetIconSkill(Zun::GetTable<Zun::CharacterSkill>().GetData(skill).icon));
    ImgSkill->SetActive(isShow);
}

void CellCharacterCard::HideSkill() {
    ImgSkill->SetActive(false);
}

void CellCharacterCard::ShowMount(bool isShow) {
    // ShowNotAcquired switches the same cover, so the later of the two calls decides it.
    // ShowMount(true) followed by ShowNotAcquired(false) leaves the mount mark without its cover.
    ShowCover(isShow);
    ShowCardMount(isShow);
}

void CellCharacterCard::ShowNotAcquired(bool isShow) {
    ShowCover(isShow);
    TextNotAcquired->SetActive(isShow);
}

void CellCharacterCard::ShowGradeLabel(bool isShow) {
    ImgGradeLabel->SetActive(isShow);
}

void CellCharacterCard::ShowGradeCover(bool isShow) {
    ImgGradeCover->SetActive(isShow);
}

void CellCharacterCard::ShowGradeBg(bool isShow) {
    ImgGradeBg->SetActive(isShow);
}

void CellCharacterCard::ShowIcon(bool isShow) {
    ImgCard->SetActive(isShow);
}

void CellCharacterCard::ShowTextLevel(bool isShow) {
    TextLevel->SetActive(isShow);
}

void CellCharacterCard::EnableBtn(bool isEnabled) {
    GetButton().SetInteractable(isEnabled);
}

Button& CellCharacterCard::GetButton() const {
    // The result is dereferenced unchecked, so the cell's own node must carry a Button.
    return *GetComponent<Button>();
}
