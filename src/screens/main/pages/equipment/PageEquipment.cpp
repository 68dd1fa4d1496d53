/*
 * Fills the cells for all equipment and souls in Init; later calls show, hide and redraw them.
 * Init must therefore run before WatchNewItems, which walks the cells. DrawInfo switches tabs and
 * sets _typeEquipment, the kind that a batch evolution works on. The batch is a chain:
 * OnClickEvolveAll fills _makeQueue, SendEquipmentEvolution sends its front, and the reply sends
 * the next, until the queue is empty and FinishEvolution redraws the page.
 */
#include "screens/main/pages/equipment/PageEquipment.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGoods.h"
#include "screens/features/equipment/PopupEquipEnhancement.h"
#include "screens/features/equipment/PopupEvolution.h"
#include "screens/main/pages/equipment/CellEquipment.h"
#include "screens/main/pages/equipment/CellSoulUpgrade.h"
#include "server/requests/EquipmentRequests.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(PageEquipment);

namespace {

using Config::ToInt;
using Config::TYPE_EQUIPMENT;
using Tab = PageEquipment::TYPE_TAB;

constexpr std::pair<int, TYPE_NAVIGATOR> kTutorialSwords[] = {
    {114, TYPE_NAVIGATOR::BOTTOM_PAGEEQUIPMENT_SWORD_N4},
    {121, TYPE_NAVIGATOR::BOTTOM_PAGEEQUIPMENT_SWORD_R1},
};

// A cast by number, valid for the three equipment tabs alone; SOUL has no kind to match.
TYPE_EQUIPMENT KindOf(Tab tab) {
    return static_cast<TYPE_EQUIPMENT>(tab);
}

TYPE_EQUIPMENT KindOf(const Zun::EquipmentData& row) {
    return static_cast<TYPE_EQUIPMENT>(row.type);
}

}  // namespace

RedDotSystem::TYPE_NOTI PageEquipment::GetRedDotTabType(TYPE_EQUIPMENT type) {
    switch (type) {
        case TYPE_EQUIPMENT::WEAPON: return RedDotSystem::TYPE_NOTI::EQUIPMENT_IS_NEW_WEAPON;
        case TYPE_EQUIPMENT::ARMOR: return RedDotSystem::TYPE_NOTI::EQUIPMENT_IS_NEW_ARMOR;
        case TYPE_EQUIPMENT::ACCESSORLES: return RedDotSystem::TYPE_NOTI::EQUIPMENT_IS_NEW_ACCESSORLES;
        default: return RedDotSystem::TYPE_NOTI::NONE;
    }
}

void PageEquipment::Init() {
    _cellItemList.Draw(Zun::GetTable<Zun::Equipment>().DataList(), [this](CellEquipment& cell, const auto& row) {
        cell.GetNode().SetName(Format("Equipment{0}", row.idx));
        cell.SetCallback([this](CellEquipment& tapped) { CallbackEquipment(tapped); });
        cell.DrawInfo(row);
    });
    _cellSoulList.Draw(Zun::GetTable<Zun::Soul>().DataList(),
                       [](CellSoulUpgrade& cell, const auto& row) { cell.Create(row); });
    // This and the badges walk the cells, so the lists must have been filled before.
    SettingTutorial();
    SettingRedDot();
    UserData<PlayerGoods>().HeldChanged.Subscribe(this, [this](Config::TYPE_ITEM type, int index) {
        if (type == Config::TYPE_ITEM::EQUIPMENT) RedrawPiece(index);
    });
    GameRoot::Instance().UISystem().GetUI<PopupEquipEnhancement>([](PopupEquipEnhancement& popup) { popup.Init(); });
    // _typeTab still has its starting value here, so NONE draws the weapons.
    DrawInfo(Tab::NONE);
}

void PageEquipment::OnStart() {
    BtnAllReinforce->OnClick(this, [this] { OnClickEvolveAll(); });
    for (const Tab tab : {Tab::WEAPON, Tab::ARMOR, Tab::ACCESSORLES, Tab::SOUL}) {
        GetTab(tab).PointerClick().Subscribe(this, [this, tab] {
            // A tap on the open tab changes nothing, so the list keeps its scroll position;
            // changing tabs sets it anew.
            if (_typeTab == tab) return;
            DrawInfo(tab);
            ScrollList->SetVerticalPosition(1);
        });
    }
}

// A tab has one badge for its kind, and a cell has one of the same type with the row's idx as its
// id. WatchNewItems switches the cell badges by that same pair, so the two must agree.
void PageEquipment::SettingRedDot() {
    RedDotSystem& badges = RedDotSystem::Instance();
    for (const Tab tab : {Tab::WEAPON, Tab::ARMOR, Tab::ACCESSORLES}) {
        badges.CreateGlobal(GetRedDotTabType(KindOf(tab)), GetTab(tab).GetNode(), RedDotSystem::TYPE_SORT::Page);
    }
    for (CellEquipment* cell : _cellItemList) {
        const Zun::EquipmentData& row = cell->InfoEquipmentData;
        badges.Create(GetRedDotTabType(KindOf(row)), cell->GetNode(), RedDotSystem::TYPE_SORT::NONE, row.idx);
    }
}

void PageEquipment::WatchNewItems() {
    for (const CellEquipment* cell : _cellItemList) {
        const int index = cell->InfoEquipmentData.idx;
        const auto badge = GetRedDotTabType(KindOf(cell->InfoEquipmentData));
        // Tied to the session and not to this page, since the records are those of the signed-in
        // account. The handler copies the badge type and the index, so it needs neither the cell
        // nor the page.
        UserData<PlayerBuild>().GetUserEquipment(index)->IsNew.Subscribe(
            GameRoot::Instance().Session(),
            [badge, index](bool isNew) { RedDotSystem::Instance().SetActive(isNew, badge, index); });
    }
}

void PageEquipment::SettingTutorial() {
    constexpr auto kTabNavigator = TYPE_NAVIGATOR::BOTTOM_PAGEEQUIPMENT_TAB_SWORD;
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    Toggle& tab = GetTab(Tab::WEAPON);
    tutorial.BindWithTutorialElement(kTabNavigator, tab.GetNode(), tab.PointerClick());
    // The arrow shows while the tab is visible and not yet chosen.
    tutorial.SetArrowTracker(kTabNavigator, [&tab] { return tab.ActiveInHierarchy() && !tab.IsOn().Get(); });

    for (const CellEquipment* cell : _cellItemList) {
        const auto tracker = [cell] {
            // The popup may not exist yet, hence the null test. While it is shown, the arrow on
            // the cell is hidden.
            const auto* popup = UIHelper::GetUI<PopupEquipEnhancement>();
            if (popup && popup->IsShown()) return false;
            return cell->ActiveInHierarchy();
        };
        for (const auto& [sword, navigator] : kTutorialSwords) {
            if (cell->InfoEquipmentData.idx != sword) continue;
            tutorial.BindWithTutorialElement(navigator, cell->GetNode(), cell->GetButton().PointerClick());
            tutorial.SetArrowTracker(navigator, tracker, &ScrollList->GetNode());
        }
    }
}

// Tabs counts from 0 and the enum from 1: WEAPON takes Tabs[0] and SOUL takes Tabs[3]. NONE would
// give -1, so callers must pass a real tab.
Toggle& PageEquipment::GetTab(TYPE_TAB type) const {
    return *Tabs[ToInt(type) - 1];
}

void PageEquipment::DrawInfo(TYPE_TAB type) {
    if (type != Tab::NONE) _typeTab = type;
    const bool showsSouls = _typeTab == Tab::SOUL;
    if (showsSouls) {
        for (CellSoulUpgrade* row : _cellSoulList) row->DrawInfo();
    } else {
        DrawEquipment();
    }
    // A call from code has tapped no toggle, so the toggle is brought into line here.
    GetTab(_typeTab).SetIsOn(true);
    BtnAllReinforce->SetActive(!showsSouls);
    ScrollList->SetActive(!showsSouls);
    ScrollSoul->SetActive(showsSouls);
}

void PageEquipment::DrawEquipment() {
    _typeEquipment = KindOf(_typeTab);
    for (CellEquipment* cell : _cellItemList) {
        const bool isShown = KindOf(cell->InfoEquipmentData) == _typeEquipment;
        if (isShown) cell->DrawInfo();
        cell->SetActive(isShown);
    }
}

void PageEquipment::RedrawPiece(int index) {
    if (!ActiveInHierarchy() || _typeTab == Tab::SOUL) return;
    for (CellEquipment* cell : _cellItemList) {
        // A hidden cell can be passed over, because DrawEquipment redraws it when its tab is
        // shown.
        if (cell->InfoEquipmentData.idx == index && cell->ActiveSelf()) cell->DrawInfo();
    }
}

void PageEquipment::CallbackEquipment(const CellEquipment& cell) {
    // The row is copied so that the popup's callback does not depend on the cell.
    const Zun::EquipmentData row = cell.InfoEquipmentData;
    UIHelper::OpenUI<PopupEquipEnhancement>(
        [this, row](PopupEquipEnhancement& popup) { popup.Show(row, _typeEquipment, [this] { CallbackDrawInfo(); }); });
}

std::deque<PageEquipment::Evolution> PageEquipment::EquipmentEvolutionList(TYPE_EQUIPMENT type) {
    std::vector<Zun::EquipmentData> ladder;
    std::ranges::copy_if(Zun::GetTable<Zun::Equipment>().DataList(), std::back_inserter(ladder),
                         [type](const auto& row) { return KindOf(row) == type; });
    // Orders by grade1 and then grade2, so that the next entry is the piece that this one evolves
    // into.
    std::ranges::stable_sort(ladder, {}, [](const auto& row) { return std::pair(row.grade1, row.grade2); });

    std::deque<Evolution> steps;
    int made = 0;
    // The highest piece has nothing to evolve into.
    for (size_t rung = 0; rung + 1 < ladder.size(); ++rung) {
        // Pieces made on one rung count as copies on the next. If a step takes 5, counts of 12, 3
        // and 9 make 2, then (3 + 2) / 5 = 1, then (9 + 1) / 5 = 2. Remainders stay behind, and a
        // rung that makes none is left out and carries 0 upwards.
        made = (UserData<PlayerBuild>().GetUserEquipment(ladder[rung].idx)->Count + made) / Config::EQUIPMENT_MAX_TIER;
        if (made > 0) steps.push_back({ladder[rung].idx, made});
    }
    return steps;
}

void PageEquipment::OnClickEvolveAll() {
    // Worked out anew at each tap, which also replaces a queue left over from a popup that was
    // never confirmed.
    _makeQueue = EquipmentEvolutionList(_typeEquipment);
    if (_makeQueue.empty()) return UIHelper::ToastKey("common_evolution_impossible");
    // With the option off, the popup comes first and the queue waits until it calls back.
    if (!UserData<DeviceRecords>().PlayOptionData.OptionEquipmentEvolution.Get()) {
        return UIHelper::OpenUI<PopupEvolution>(
            [this](PopupEvolution& popup) { popup.Show([this] { MakeEquipmentEvolution(); }); });
    }
    MakeEquipmentEvolution();
}

void PageEquipment::MakeEquipmentEvolution() {
    // SendEquipmentEvolution takes the front without a check, so an empty queue has to stop here.
    if (_makeQueue.empty()) return;
    anyEvolved_ = false;
    SendEquipmentEvolution();
}

void PageEquipment::SendEquipmentEvolution() {
    // Steps go out one at a time from the front, as a later one may spend copies that an earlier
    // one makes.
    const Evolution step = _makeQueue.front();
    _makeQueue.pop_front();
    const auto onReply = [this](const Reply& reply) { CallbackEquipmentEvolution(reply); };
    Server<EquipmentRequests>().SendEvolutionEquipment(
        step.index, step.count, ReplyCallback::Waiting(this, onReply, [this] { FinishEvolution(); }));
}

void PageEquipment::CallbackEquipmentEvolution(const Reply& reply) {
    // A refused step does not stop the ones after it, and a single success is enough for the sound
    // and the toast.
    anyEvolved_ |= reply.Succeeded();
    if (!_makeQueue.empty()) return SendEquipmentEvolution();

    FinishEvolution();
    if (!anyEvolved_) return;
    Zun::PlaySound("effect_reward");
    UIHelper::ToastKey("common_equip_evolution_finish");
}

void PageEquipment::FinishEvolution() {
    // This is also the way out when a request is given up: the remaining steps are dropped and the
    // page redrawn, without a toast.
    _makeQueue.clear();
    CallbackDrawInfo();
}
