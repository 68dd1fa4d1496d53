/*
 * Lets the player switch between presets of tier options and spend dice to re-roll the options
 * that are open and not locked. DrawInfo fills the rows, and CheckDiceCount then works out the
 * price from the rows' OptionData, not from the player's record, so the rows have to be drawn
 * before they are counted. The count also decides whether a roll first goes through the warning
 * popup. Preset changes and re-rolls both wait for the server before the rows are drawn again.
 */
#include "screens/features/tier/PopupTierBuff.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "screens/features/tier/CellTierBuff.h"
#include "screens/features/tier/PopupTierAbilityWarning.h"
#include "screens/features/tier/PopupTierOptionInfo.h"
#include "server/requests/SkillRequests.h"

REGISTER_SCREEN(PopupTierBuff, "UI/Popup/PopupTierBuff");

using namespace Config;

namespace {

constexpr auto kDiceType = static_cast<TYPE_ITEM>(TIRE_BUFF_CHANGE_ITEM_TYPE);

}  // namespace

void PopupTierBuff::OnCreate() {
    UIBase::OnCreate();
    BtnScope->OnClick(this, [] { UIHelper::OpenUI<PopupTierOptionInfo>(); });
    BtnDice->OnClick(this, [this] { OnClickDice(); });
    ImgDice->SetSprite(UtilityUI::ItemImg(kDiceType, TIRE_BUFF_CHANGE_ITEM_IDX));
    // One row for each tier value from 1 to MASTER; DrawInfo relies on this when it turns row 0
    // into tier 1.
    _listTier.Resize(ToInt(TIER_ADVANCEMENT::MASTER));
    // Locking or unlocking an option changes the price of a roll, so the rows report it here.
    for (CellTierBuff* row : _listTier) row->SetCallBack([this] { CheckDiceCount(); });
    for (int tab = 0; tab < TapToggles.Count(); ++tab) {
        // Subscribes to taps, not to the toggle's changes, since DrawPresetTab also switches
        // toggles from code and that should not request a preset.
        TapToggles[tab]->PointerClick().Subscribe(this, [this, slot = static_cast<ADVANCEMENT_SLOT>(tab)] {
            // A tap on the preset already in use sends nothing.
            if (UserData<PlayerBuild>().AdvancementSlot != slot) ApplyAdvancementBuff(slot);
        });
    }
}

void PopupTierBuff::OnEnable() {
    UIBase::OnEnable();
    // The battle goes on behind the popup, and its kills drop dice.
    UserData<PlayerGoods>().HeldChanged.Subscribe(WhileEnabled(), [this](TYPE_ITEM type, int item) {
        if (type == kDiceType && item == TIRE_BUFF_CHANGE_ITEM_IDX) CheckDiceCount();
    });
}

void PopupTierBuff::Show() {
    DrawPresetTab();
}

void PopupTierBuff::DrawPresetTab() {
    const int slot = ToInt(UserData<PlayerBuild>().AdvancementSlot);
    // A slot outside the toggles leaves the tabs as they are.
    if (slot >= 0 && slot < TapToggles.Count()) TapToggles[slot]->SetIsOn(true);
}

void PopupTierBuff::DrawInfo() {
    for (int row = 0; row < _listTier.Count(); ++row) _listTier[row].DrawInfo(static_cast<TIER_ADVANCEMENT>(row + 1));
    CheckDiceCount();
}

// A roll costs one die for each option that is open and not locked. With five open options of
// which two are locked, the price is 3: owning 3 dice enables the button, owning 2 does not. If
// everything is locked the price is 0, and the button is disabled too.
void PopupTierBuff::CheckDiceCount() {
    uint64_t needed = 0;
    // Reset on each count, so that locking the last option of the greatest strength also removes
    // the warning.
    _isMaxOptionTier = false;
    for (const CellTierBuff* row : _listTier) {
        if (!row->OptionData.IsOpen || row->OptionData.IsLock) continue;
        ++needed;
        if (row->OptionData.BuffTier == TIER_OPTION_ADVANCEMENT::TIER_6) _isMaxOptionTier = true;
    }

    const uint64_t owned = UserData<PlayerGoods>().GetItemCount(kDiceType, TIRE_BUFF_CHANGE_ITEM_IDX);
    const bool canRoll = needed > 0 && owned >= needed;
    BtnDice->SetInteractable(canRoll);
    TextDiceCount->SetColor(CountColor(canRoll));
    TextDiceCount->SetText(Format(Zun::GetString("common_count1"), needed, owned));
}

void PopupTierBuff::ApplyAdvancementBuff(ADVANCEMENT_SLOT slot) {
    // The old slot is captured here, before the new one is written below; captured any later,
    // switching back would restore the new slot.
    const Action switchBack = [this, before = UserData<PlayerBuild>().AdvancementSlot] {
        UserData<PlayerBuild>().AdvancementSlot = before;
        DrawPresetTab();
    };
    const auto onReply = [this, switchBack](const Reply& refusal) {
        // A reply that tests true is a refusal, which restores the old slot and its tab.
        refusal ? switchBack() : CallbackAdvancementBuff();
    };
    // The slot changes ahead of the reply, so a refusal has to undo it.
    UserData<PlayerBuild>().AdvancementSlot = slot;
    Server<SkillRequests>().SendGetAdvancementOptionList(slot, ReplyCallback::Waiting(this, onReply, switchBack));
}

void PopupTierBuff::CallbackAdvancementBuff() {
    // The hero takes over the new preset's options at once, if there is a hero in the battle.
    if (MainCharacter* hero = InGameController::Hero()) hero->AdvancementTierOption();
    DrawPresetTab();
    DrawInfo();
}

void PopupTierBuff::OnClickDice() {
    // Uses the flag from the last count, so locked options of the greatest strength raise no
    // warning.
    if (!_isMaxOptionTier) return SendOptionChange();
    UIHelper::OpenUI<PopupTierAbilityWarning>(
        [this](PopupTierAbilityWarning& warning) { warning.Show([this] { SendOptionChange(); }); });
}

void PopupTierBuff::SendOptionChange() {
    // DrawInfo refreshes the rows and then counts again, which brings the price, the dice left and
    // the warning flag up to date.
    Server<SkillRequests>().SendUpdateAdvancementOption(ReplyCallback::Waiting(this, [this] { DrawInfo(); }));
}
