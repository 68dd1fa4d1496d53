/*
 * Runs the popup in which slots are unlocked and rolled. Show lists the qualifying skills and
 * draws the current preset from the player's records; a tap then passes a price check or a
 * question before SendUpdate asks the server. Replies are not drawn directly: the handlers redraw
 * from the records, so the screen shows what those hold after a refusal too. _selectSlotIdx ties
 * the steps together, as the highlight, the price lookup and the request all read it.
 */
#include "screens/features/passive/PopupPassiveSkillUp.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerGoods.h"
#include "screens/features/passive/CellPassiveList.h"
#include "screens/features/passive/CellPassiveSkill.h"
#include "screens/features/passive/PopupPassiveSkillArousalInfo.h"
#include "server/requests/SkillRequests.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/SkillTables.h"

REGISTER_SCREEN(PopupPassiveSkillUp, "UI/Popup/PopupPassiveSkillUp");

namespace {

/// The level from which a link hero's skill can become a passive.
constexpr int kQualifyingLevel = 5;
/// Rolling over a passive of this tier or better asks first.
constexpr int kPreciousTier = 3;

// Both the figure on the button and the check before a roll come from here, so they agree.
int RollPrice() {
    return Zun::Define::Int("character_skill_arousal_price");
}

void Notify(const std::string& key) {
    UIHelper::Alert(Zun::GetString("common_notice"), Zun::GetString(key));
}

void Ask(const std::string& key, Action onConfirm) {
    UIHelper::Confirm(Zun::GetString("common_notice"), Zun::GetString(key), std::move(onConfirm));
}

}  // namespace

void PopupPassiveSkillUp::OnCreate() {
    UIBase::OnCreate();
    BtnInfo->OnClick(this, [] { UIHelper::OpenUI<PopupPassiveSkillArousalInfo>(); });
    for (int preset = 0; preset < ArrPresetToggle.Count(); ++preset) {
        // The preset is captured by value, so each toggle keeps its own index after the loop has
        // moved on.
        ArrPresetToggle[preset]->PointerClick().Subscribe(this, [this, preset] { OnSelectPresetSlot(preset); });
    }
    SettingRedDot();
    for (CellPassiveSkill* cell : ListEquipedArousalPassive) {
        cell->CallbackSelectOpenSlot = [this](int slotIdx) { OnClickSlot(slotIdx); };
    }
    BtnChange->OnClick(this, [this] { OnClickBtnChange(); });
}

void PopupPassiveSkillUp::SettingRedDot() {
    for (int preset = 0; preset < ArrPresetToggle.Count(); ++preset) {
        RedDotSystem::Instance().Create({.Type = RedDotSystem::TYPE_NOTI::AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET,
                                         .Id = preset,
                                         .Parent = &ArrPresetToggle[preset]->GetNode()});
    }
}

void PopupPassiveSkillUp::Show() {
    TextBtnChangeNumber->SetText(FormatValue(RollPrice()));
    DrawQualifyingSkills();
    // Opening the popup puts the selection back on the first slot. This precedes the draw, which
    // reads it for the highlight and the roll button.
    _selectSlotIdx = 0;
    DrawEquipArousalPassiveList();
}

void PopupPassiveSkillUp::DrawQualifyingSkills() {
    // Emptied first, or each Show would add the same skills again.
    _listCellPassive.Resize(0);
    for (const auto& card : UserData<PlayerBuild>().UserCard) {
        const auto* hero = Zun::GetTable<Zun::Character>().Find(card->Idx);
        if (!hero || hero->idx == Config::MAIN_CHARACTER_IDX) continue;
        for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
            const auto* skill = Zun::GetTable<Zun::CharacterSkill>().Find(hero->GetSkillIdx(slot));
            // A skill without a buff has nothing to lend. Level 4 is left out, level 5 is listed.
            if (!skill || skill->buff_id == 0 || card->GetSkillLevel(slot) < kQualifyingLevel) continue;
            _listCellPassive.Add().SetData(*hero, slot, *skill);
        }
    }
    ObjNoSkills->SetActive(_listCellPassive.Count() == 0);
}

void PopupPassiveSkillUp::DrawEquipArousalPassiveList() {
    const int preset = UserData<PlayerBuild>().ArousalPassivePresetIdx.Get();
    const bool isKnown = preset >= 0 && preset < PlayerBuild::kArousalPresetCount;
    // With an index outside the presets, such as -1, the slots are drawn from default data and no
    // toggle is switched on, instead of reading beyond the stored presets.
    const auto slots = isKnown ? UserData<PlayerBuild>().ArousalPassiveData[preset] : PlayerBuild::ArousalPreset{};
    if (isKnown) ArrPresetToggle[preset]->SetIsOn(true);
    for (int slot = 0; slot < PlayerBuild::kArousalSlotCount; ++slot)
        ListEquipedArousalPassive[slot]->SetData(slot, slots[slot]);
    // Has to follow the loop: it reads OPEN_STATE, which SetData has just worked out for each
    // cell.
    DrawEquipPassiveSlotState();
}

void PopupPassiveSkillUp::DrawEquipPassiveSlotState() {
    const CellPassiveSkill* selected = ListEquipedArousalPassive[_selectSlotIdx];
    for (CellPassiveSkill* cell : ListEquipedArousalPassive) cell->SetActiveSelectImg(cell == selected);
    // Only an open slot can be rolled; one that is locked or still for sale turns the button off.
    BtnChange->SetInteractable(selected->OPEN_STATE == CellPassiveSkill::STATE::OPEN);
    UserData<PlayerArousal>().CheckArousalPassiveOpenPossibleState();
}

void PopupPassiveSkillUp::OnSelectPresetSlot(int presetIdx) {
    // A tap on the preset in use sends nothing.
    if (presetIdx == UserData<PlayerBuild>().ArousalPassivePresetIdx.Get()) return;
    // The tapped toggle is on already, so it is put right even when no answer comes.
    const auto redraw = [this] { DrawEquipArousalPassiveList(); };
    // The same redraw serves success and failure. After a failure it turns on the toggle of the
    // preset still held in the records.
    Server<SkillRequests>().SendGetArousalPassiveList(presetIdx, ReplyCallback::Waiting(this, redraw, redraw));
}

void PopupPassiveSkillUp::OnClickSlot(int slotIdx) {
    // The selection moves before the question is asked, because UnlockSlot runs later and takes
    // the slot from _selectSlotIdx. Slots that are open or locked are just selected.
    _selectSlotIdx = slotIdx;
    DrawEquipPassiveSlotState();
    if (ListEquipedArousalPassive[slotIdx]->OPEN_STATE != CellPassiveSkill::STATE::NOT_OPEN) return;
    Ask("common_unlock_check", [this] { UnlockSlot(); });
}

void PopupPassiveSkillUp::UnlockSlot() {
    // Rows count from 1: slot 2 is priced by row 3.
    const int price = Zun::GetTable<Zun::Arousal_Passive_Slot_Condition>().GetData(_selectSlotIdx + 1).price_count;
    // Holding exactly the price is enough: at a price of 100, 100 passes and 99 brings the notice.
    if (UserData<PlayerGoods>().Sapphire.Get() < price) return Notify("str_resulttype_53");
    SendUpdate(Request::Unlock);
}

void PopupPassiveSkillUp::OnClickBtnChange() {
    if (UserData<PlayerGoods>().Ruby.Get() < RollPrice()) return Notify("str_resulttype_33");
    // Tiers 1 and 2 are rolled over at once, 3 and 4 only after the player confirms. The ruby
    // check comes first, so nobody is asked about a roll they cannot pay for.
    if (ListEquipedArousalPassive[_selectSlotIdx]->Data().ArousalPropIdx < kPreciousTier) return SendChangeSkill();
    Ask("common_adva_option_warning1", [this] { SendChangeSkill(); });
}

void PopupPassiveSkillUp::SendUpdate(Request request) {
    const auto onReply = [this](const Reply& reply) {
        // Only the sound depends on success; the redraw follows either way.
        if (reply.Succeeded()) Zun::PlaySound("btn_level_up");
        DrawEquipArousalPassiveList();
    };
    // The number of the request tells the server what to do with the slot, 0 to unlock and 1 to
    // roll, so the values of Request must not be renumbered.
    Server<SkillRequests>().SendUpdateArousalPassive(static_cast<int>(request), _selectSlotIdx,
                                                     ReplyCallback::Waiting(this, onReply));
}
