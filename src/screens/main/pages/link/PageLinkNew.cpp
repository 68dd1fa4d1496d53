/*
 * Runs the link page: a row of slots for the preset being edited, a filterable list of heroes and
 * a panel for the hero picked. `_selectLinkSlot` and `CardIdx` hold the current choice, and
 * DrawInfo redraws slots, apply button, list and badges from them and from the player's data. Taps
 * on a slot or a card lead to ShowHero, which sets the choice, redraws and opens the panel.
 * Switching tabs only changes which preset is edited; applying it waits for a running burst to
 * end, asks the server and then rebuilds the battle units.
 */
#include "screens/main/pages/link/PageLinkNew.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "screens/features/link/PopupLinkSlotAdd.h"
#include "screens/main/pages/link/CellCharacterCard.h"
#include "screens/main/pages/link/CellSelectLinkSlotThumnail.h"
#include "screens/main/pages/link/LinkActions.h"
#include "screens/main/pages/link/LinkRules.h"
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"
#include "screens/main/pages/link/PopupAttribute.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/rows/Define.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(PageLinkNew);

namespace {

using Config::ToInt;
using Zun::GetString;
using enum RedDotSystem::TYPE_NOTI;

/// The one slot that is bought; the others open with the player's level.
constexpr int kBoughtSlot = ToInt(Config::LINK_SLOT::LINK_6);
/// The hero whom the tutorial has the player link.
constexpr int kTutorialHero = 41201;

// The main character is left out even if its row has a link value.
bool IsLinkHero(const Zun::CharacterData& hero) {
    return hero.link != 0 && hero.idx != Config::MAIN_CHARACTER_IDX;
}

/// The hero that the panel offers for an empty slot; 0 when there is none.
int FirstOwnedLinkHero() {
    for (const auto& card : UserData<PlayerBuild>().UserCard) {
        if (card->Count != 0 && card->Level != 0 && IsLinkHero(LinkRules::Hero(card->Idx))) return card->Idx;
    }
    return 0;
}

void CreateBadges(std::initializer_list<RedDotSystem::TYPE_NOTI> types, const Component& under, int id) {
    for (const auto type : types) {
        RedDotSystem::Instance().Create(type, under.GetNode(), RedDotSystem::TYPE_SORT::NONE, id);
    }
}

void CloseSlotPurchase() {
    UIHelper::CloseUI<PopupLinkSlotAdd>();
}

void LockScreen(bool isLocked) {
    GameRoot::Instance().UISystem().LockScreen(isLocked, false);
}

}  // namespace

void PageLinkNew::Init() {
    BuildCardList();
    // The list has to exist by now, because badges are attached to its cells and use their hero
    // index as id.
    SettingRedDot();
    PageSkillInfo->SetActive(false);
    Redraw();
    SetActive(false);
}

void PageLinkNew::BuildCardList() {
    std::vector<Zun::CharacterData> heroes;
    std::ranges::copy_if(Zun::GetTable<Zun::Character>().DataList(), std::back_inserter(heroes), IsLinkHero);
    // Stable, so heroes with the same `order` stay in table order.
    std::ranges::stable_sort(heroes, {}, &Zun::CharacterData::order);

    _cellCharacterList.Draw(heroes, [this](CellCharacterCard& cell, const Zun::CharacterData& hero) {
        cell.GetNode().SetName(Format("Card{0}", hero.idx));
        cell.DrawInfo(hero.idx);
        cell.ShowAttribute(true);
        // The slot is read when the card is tapped, so the hero is shown for whichever slot is
        // chosen then.
        cell.SetCallback([this](CellCharacterCard& card) { ShowHero(card.CardIdx, _selectLinkSlot); });
    });
}

void PageLinkNew::SettingRedDot() {
    for (int slot = 0; slot < CellLinkSlots.Count(); ++slot) {
        // Slot badges use the slot number as id and list badges the hero's index. DrawSlot and
        // DrawRedDot have to switch them with the same ids.
        CreateBadges({LINK_OPEN, LINK_OK_LEVELUP_PORTRAIT, CARD_EXCHANGEABLE_LINK_PORTRAIT}, *CellLinkSlots[slot],
                     slot);
    }
    for (const CellCharacterCard* cell : _cellCharacterList) {
        CreateBadges({LINK_OK_LEVELUP_POPUP, CARD_EXCHANGEABLE_CHARACTER_PORTRAIT}, *cell, cell->CardIdx);
    }
    RedDotSystem::Instance().SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_LINK, [this] { Redraw(); });
}

void PageLinkNew::SettingTutorial() {
    using enum TYPE_NAVIGATOR;
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();

    const CellSelectLinkSlotThumnail& slot = GetSelectLinkSlot(0);
    tutorial.BindWithTutorialElement(BOTTOM_PAGELINK_BUTTON_LEFT, slot.GetNode(),
                                     slot.CellCard->GetButton().PointerClick());
    // The arrow points at the first slot only while it is visible and not yet chosen.
    tutorial.SetArrowTracker(BOTTOM_PAGELINK_BUTTON_LEFT,
                             [&slot] { return slot.ActiveInHierarchy() && !slot.IsChoice(); });

    const Button& info = *PageSkillInfo->BtnSkillInfo;
    tutorial.BindWithTutorialElement(BOTTOM_PAGELINKINFO_BUTTON_LINKSKILLINFO, info.GetNode(), info.PointerClick());
    tutorial.SetArrowTracker(BOTTOM_PAGELINKINFO_BUTTON_LINKSKILLINFO, [&info] { return info.ActiveInHierarchy(); });

    const auto found = std::ranges::find(_cellCharacterList, kTutorialHero, &CellCharacterCard::CardIdx);
    // Without the tutorial hero's card, the two steps below have nothing to point at, since the
    // arrow on the link button also depends on that card.
    if (found == _cellCharacterList.end()) return;
    const CellCharacterCard& card = **found;
    tutorial.BindWithTutorialElement(BOTTOM_PAGELINK_OTICS, card.GetNode(), card.GetButton().PointerDown());
    tutorial.SetArrowTracker(
        BOTTOM_PAGELINK_OTICS, [&card] { return card.ActiveInHierarchy() && !card.IsSelect(); }, ScrollList.Get());

    const Button& link = *PageSkillInfo->BtnSetLink;
    // The test passed here is false while a burst runs, as the line-up that fights cannot change
    // then.
    tutorial.BindWithTutorialElement(BOTTOM_PAGELINKINFO_CHANGE, link.GetNode(), link.PointerClick(),
                                     [] { return !LinkActions::IsBurstRunning(); });
    tutorial.SetArrowTracker(BOTTOM_PAGELINKINFO_CHANGE, [&card] { return card.IsSelect(); });
}

void PageLinkNew::OnEnable() {
    // Each option's position is its element's number.
    DropAttribute->SetOptions({GetString("link_filter_all"), GetString("link_element_1"), GetString("link_element_2"),
                               GetString("link_element_3"), GetString("link_element_4")});
}

void PageLinkNew::OnStart() {
    DropAttribute->Changed().Subscribe(this, [this](int type) { OnClickAttribute(type); });
    BtnAttributeInfo->OnClick(this, [] { UIHelper::OpenUI<PopupAttribute>(); });
    BtnUnApplyLink->OnClick(this, [this] { OnClickApply(); });
    for (int tab = 0; tab < TapToggles.Count(); ++tab) {
        // The tab's position is used as the preset's value, so the toggles have to stand in the
        // order of LINK_PRESET.
        TapToggles[tab]->PointerClick().Subscribe(this,
                                                  [this, tab] { PresetLink(static_cast<Config::LINK_PRESET>(tab)); });
    }
    for (CellSelectLinkSlotThumnail* slot : CellLinkSlots) {
        slot->CellCard->SetCallback([this](CellCharacterCard& card) { CallbackSlot(card); });
    }
    PageSkillInfo->CallBackSkillInfo = [this] { Redraw(); };
}

CellSelectLinkSlotThumnail& PageLinkNew::GetSelectLinkSlot(int slot) const {
    // `slot` must be a real position in the row; `kNoSlot` is only meant for DrawInfo.
    return *CellLinkSlots[slot];
}

void PageLinkNew::DrawPresetTab() {
    TapToggles[ToInt(UserData<PlayerLinks>().SetLinkPreset)]->SetIsOn(true);
}

void PageLinkNew::DrawInfo(int slot) {
    // Set before the slots are drawn, because DrawSlot compares against it to place the mark. With
    // `kNoSlot` no slot is marked.
    _selectLinkSlot = slot;
    PageSkillInfo->SetLinkSlot(slot);
    // This is the preset being edited, which may differ from the one that fights.
    const auto& preset = UserData<PlayerLinks>().GetLinkPreset(UserData<PlayerLinks>().SetLinkPreset);
    for (int each = 0; each < std::ssize(preset); ++each) DrawSlot(each, preset[each].Index);
    DrawApplyButton();
    DrawList();
    DrawRedDot();
}

void PageLinkNew::RedrawPanel() {
    // A closed panel is left alone; ShowHero draws it when it opens.
    if (PageSkillInfo->ActiveSelf()) PageSkillInfo->DrawInfo(PageSkillInfo->CardIdx);
}

void PageLinkNew::DrawSlot(int slot, int cardIdx) {
    const bool isFilled = cardIdx != 0;
    // A slot with a hero in it is never drawn as locked, so filled, locked and vacant exclude one
    // another.
    const bool isLocked = !isFilled && !UserData<PlayerLinks>().IsLinkSlotOpen(static_cast<Config::LINK_SLOT>(slot));
    const bool isVacant = !isFilled && !isLocked;

    CellSelectLinkSlotThumnail& thumbnail = GetSelectLinkSlot(slot);
    thumbnail.CellCard->DrawSlotInfo(isLocked, isVacant, slot, cardIdx);
    thumbnail.CellCard->ShowAttribute(true);
    // The mark normally keeps taps from the card of the chosen slot. On the bought slot, while
    // locked, it lets them through, so that a tap can still open the purchase popup.
    thumbnail.ReChoiceNotAble(!(isLocked && slot == kBoughtSlot));
    thumbnail.ShowChoice(slot == _selectLinkSlot);

    RedDotSystem& badges = RedDotSystem::Instance();
    badges.SetActive(isVacant, LINK_OPEN, slot);
    // `isFilled` is tested first so that the rules are not asked about hero 0.
    badges.SetActive(isFilled && LinkRules::IsLinkSkillUpgradeAble(cardIdx), LINK_OK_LEVELUP_PORTRAIT, slot);
    badges.SetActive(isFilled && LinkRules::IsExchangeable(cardIdx), CARD_EXCHANGEABLE_LINK_PORTRAIT, slot);
}

void PageLinkNew::DrawApplyButton() {
    const bool isApplied = LinkRules::IsEditingAppliedPreset();
    BtnApplyLink->SetActive(isApplied);
    BtnUnApplyLink->SetActive(!isApplied);
    // This and the text below undo what OnClickApply did to the button, which matters after a
    // failed attempt as well.
    BtnUnApplyLink->SetInteractable(true);
    TextUnApplyLink->SetText(GetString("common_not_apply"));
}

void PageLinkNew::DrawList() {
    for (CellCharacterCard* cell : _cellCharacterList) {
        const int hero = cell->CardIdx;
        // Filter 0 lists everyone; filter 2 lists only heroes whose element number is 2.
        const bool isListed = _filterAttribute == 0 || cell->DataCharacter.attr_type == _filterAttribute;
        cell->SetActive(isListed);
        if (!isListed) continue;

        const bool isOwned = LinkRules::IsOwned(hero);
        const bool isPlaced = isOwned && LinkRules::SlotInEditedPreset(hero) >= 0;
        cell->DrawInfo(hero);
        // A hero who is not owned is not marked as selected, even while the panel shows that hero.
        cell->ShowSelect(isOwned && hero == CardIdx);
        cell->ShowNotAcquired(!isOwned);
        // ShowMount also governs the darkening that ShowNotAcquired has just set, so for a hero
        // not owned only the label is switched off.
        isOwned ? cell->ShowMount(isPlaced) : cell->ShowCardMount(false);
    }
}

void PageLinkNew::DrawRedDot() const {
    RedDotSystem& badges = RedDotSystem::Instance();
    // Cells hidden by the filter are included, so their badges are right when they come back into
    // view.
    for (const CellCharacterCard* cell : _cellCharacterList) {
        const int hero = cell->CardIdx;
        badges.SetActive(LinkRules::IsLinkSkillUpgradeAble(hero), LINK_OK_LEVELUP_POPUP, hero);
        badges.SetActive(LinkRules::IsExchangeable(hero), CARD_EXCHANGEABLE_CHARACTER_PORTRAIT, hero);
    }
}

void PageLinkNew::CallbackSlot(const CellCharacterCard& card) {
    const int slot = card.LinkSlot;
    if (slot != kBoughtSlot) {
        // Slots count from 0 and the keys from 1: slot 0 opens at the level stored under
        // "link_level_1".
        const int openingLevel = Zun::Define::Int(Format("link_level_{0}", slot + 1));
        if (UserData<PlayerGrowth>().Level.Get() < openingLevel)
            return UIHelper::Toast(Format(GetString("str_link_lock"), openingLevel));
    } else if (!card.IsUsableCard) {
        UIHelper::OpenUI<PopupLinkSlotAdd>(
            [this](PopupLinkSlotAdd& popup) { popup.DrawInfo(Config::LINK_SLOT::LINK_6, [this] { Redraw(); }); });
        return;
    }
    // Comes after the lock checks, so a locked slot still answers a tap with its toast or popup
    // even when it is the chosen one.
    if (slot == _selectLinkSlot) return;

    // A filled slot shows its own hero and an empty one suggests the first suitable hero. With
    // neither, the slot is just chosen and an open panel redrawn for it.
    if (const int hero = card.CardIdx != 0 ? card.CardIdx : FirstOwnedLinkHero()) return ShowHero(hero, slot);
    DrawInfo(slot);
    RedrawPanel();
}

void PageLinkNew::ShowHero(int cardIdx, int slot) {
    // Set before DrawInfo, whose list pass marks the card with this index. DrawInfo in turn gives
    // the panel its slot before the panel is drawn.
    CardIdx = cardIdx;
    DrawInfo(slot);
    PageSkillInfo->SetActive(true);
    PageSkillInfo->DrawInfo(cardIdx);
}

void PageLinkNew::OnClickAttribute(int type) {
    if (std::exchange(_filterAttribute, type) == type) return;
    // Drops the selection, since the chosen hero may not be in the new list. Slots do not depend
    // on the filter, so only the list is redrawn.
    CardIdx = 0;
    DrawList();
}

void PageLinkNew::PresetLink(Config::LINK_PRESET preset) {
    // Tapping the current tab again sends nothing.
    if (preset == UserData<PlayerLinks>().SetLinkPreset) return;
    Server<EquipmentRequests>().SendGetUserHeroLinkData(
        preset, ReplyCallback::Waiting(
                    this, [this] { CallbackPresetLink(); }, [this] { DrawPresetTab(); }));
}

void PageLinkNew::CallbackPresetLink() {
    CloseSlotPurchase();
    DrawPresetTab();
    Redraw();
    RedrawPanel();
}

void PageLinkNew::OnClickApply() {
    // Stops a second tap from starting another wait; DrawApplyButton enables the button again.
    BtnUnApplyLink->SetInteractable(false);
    // During a burst the change is only reserved: the player is told so, and the routine below
    // holds the request back until the burst ends.
    if (LinkActions::IsBurstRunning()) {
        UIHelper::ToastKey("common_link_change");
        TextUnApplyLink->SetText(GetString("common_link_reservation"));
    }
    LockScreen(true);
    // Not `StartRoutine`: closing the page must not leave the screen locked.
    Routine::Start(this, IsLink());
}

Routine PageLinkNew::IsLink() {
    // Lets the wait end with the session as well, not only with the burst.
    const Owner session = GameRoot::Instance().Session();
    while (session.IsAlive() && LinkActions::IsBurstRunning()) co_await Wait::NextFrame();

    // Captures only the page, so it can still serve as the failure handler once the routine has
    // finished.
    const auto giveUp = [this] {
        LockScreen(false);
        DrawApplyButton();
    };
    if (!session.IsAlive()) co_return giveUp();
    // The preset is read after the wait, when the request goes out. Either reply unlocks the
    // screen, through CallbackApply or through `giveUp`.
    Server<EquipmentRequests>().SendGetUserHeroLinkData(UserData<PlayerLinks>().SetLinkPreset,
                                                        {this, [this] { CallbackApply(); }, giveUp});
}

void PageLinkNew::CallbackApply() {
    LockScreen(false);
    CloseSlotPurchase();
    // Has to run before DrawInfo: once both presets are equal, the redraw shows the page as
    // applied.
    LinkActions::ApplyEditedPreset();
    // No slot stays chosen after applying, so a tap on any open slot is taken as a new choice.
    DrawInfo(kNoSlot);
    RedrawPanel();
}
