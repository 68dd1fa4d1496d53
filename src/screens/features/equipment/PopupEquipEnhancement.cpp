/*
 * Drives a popup for one piece of equipment at a time. Show stores the piece, the numbers of its
 * kind's pieces and the opener's callback, then draws the first tab. After that, tab clicks, arrow
 * clicks and changes in the held upgrade stones all end in DrawInfo, which redraws from
 * _selectEquipmentData and _typeTab. Those two fields must therefore be set before a redraw.
 */
#include "screens/features/equipment/PopupEquipEnhancement.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/GameRoot.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "screens/main/pages/equipment/PageEquipment.h"
#include "server/WebSyncManager.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(PopupEquipEnhancement, "UI/Popup/PopupEquipEnhancement");

void PopupEquipEnhancement::OnCreate() {
    UIBase::OnCreate();
    // The value of TYPE_TAB doubles as the index into Tabs and, in DrawInfo, into ObjView:
    // LEVEL_UP is 0 and EVOLUTION is 1. The order of both lists has to match the enum.
    for (const TYPE_TAB tab : {TYPE_TAB::LEVEL_UP, TYPE_TAB::EVOLUTION}) {
        Tabs[Config::ToInt(tab)]->PointerClick().Subscribe(this, [this, tab] { DrawInfo(tab); });
    }
    for (Button* arrow : {BtnLevelUpArrowPrev.Get(), BtnEvolutionArrowPrev.Get()}) {
        arrow->OnClick(this, [this] { OnClickArrow(/*isNext=*/false); });
    }
    for (Button* arrow : {BtnLevelUpArrowNext.Get(), BtnEvolutionArrowNext.Get()}) {
        arrow->OnClick(this, [this] { OnClickArrow(/*isNext=*/true); });
    }
    SettingLevelUpTab();
    SettingEvolutionTab();
}

void PopupEquipEnhancement::OnEnable() {
    UIBase::OnEnable();
    // The battle goes on behind the popup, and its kills drop the stones that a level costs.
    UserData<PlayerGoods>().HeldChanged.Subscribe(WhileEnabled(), [this](Config::TYPE_ITEM type, int item) {
        // Only the stone that the drawn piece uses matters. An idx of 0 means that Show has not
        // chosen a piece yet, and DrawInfo would then look up an owned record for none.
        if (type == Config::TYPE_ITEM::ITEM && item == _levelUpMaterialItem && _selectEquipmentData.idx != 0)
            DrawInfo(_typeTab);
    });
}

void PopupEquipEnhancement::SettingTutorial() {
    const auto bind = [](TYPE_NAVIGATOR target, Control& control, auto showsArrow) {
        auto& tutorial = GameRoot::Instance().TutorialSystem();
        tutorial.BindWithTutorialElement(target, control.GetNode(), control.PointerClick());
        tutorial.SetArrowTracker(target, showsArrow);
    };
    // The conditions are lambdas so that each reads the current state when it is asked. This arrow
    // goes away once DrawInfo has set _typeTab to EVOLUTION.
    bind(TYPE_NAVIGATOR::POPUP_EQUIPENHANCEMENT_TAB_EVOLUTION, *Tabs[1],
         [this] { return IsActiveAndEnabled() && _typeTab != TYPE_TAB::EVOLUTION; });
    bind(TYPE_NAVIGATOR::POPUP_EQUIPENHANCEMENT_BUTTON_EVOLUTION, *BtnEvolution,
         [this] { return BtnEvolution->ActiveInHierarchy(); });
    bind(TYPE_NAVIGATOR::POPUP_EQUIPENHANCEMENT_BUTTON_LEVELUP, *BtnLevelUp,
         [this] { return BtnLevelUp->ActiveInHierarchy(); });
}

void PopupEquipEnhancement::Show(const Zun::EquipmentData& data, Config::TYPE_EQUIPMENT typeEquipment,
                                 Action callback) {
    WebSyncManager::Instance().FlushALL();
    _selectEquipmentData = data;
    _typeEquipment = typeEquipment;
    _callBackPageEquipmentDrawInfo = std::move(callback);
    _itemIdxList.clear();
    for (const auto& row : Zun::GetTable<Zun::Equipment>().DataList()) {
        if (row.type == data.type) _itemIdxList.push_back(row.idx);
    }
    const TYPE_TAB tab = OpeningTab();
    // The tabs draw on a pointer click, not on a change of the toggle, so setting the toggle here
    // does not replace the DrawInfo call that follows.
    Tabs[Config::ToInt(tab)]->SetIsOn(true);
    DrawInfo(tab);
}

PopupEquipEnhancement::TYPE_TAB PopupEquipEnhancement::OpeningTab() {
    // A player who closed the popup while the guide shows the evolve button would find no arrow to its tab.
    const bool guidesToEvolve =
        GameRoot::Instance().TutorialSystem().IsLeadingTo(TYPE_NAVIGATOR::POPUP_EQUIPENHANCEMENT_BUTTON_EVOLUTION);
    return guidesToEvolve ? TYPE_TAB::EVOLUTION : TYPE_TAB::LEVEL_UP;
}

// The record is dereferenced without a test, so PlayerBuild must have one for the selected piece,
// even if the player holds no copies of it.
UserEquipmentData& PopupEquipEnhancement::Owned() const {
    return *UserData<PlayerBuild>().GetUserEquipment(_selectEquipmentData.idx);
}

// A piece that is not in the list counts as the first one. With an empty list this gives 0 as
// well, and DrawArrow then hides the arrows on both sides.
int PopupEquipEnhancement::ListPosition() const {
    const auto found = std::ranges::find(_itemIdxList, _selectEquipmentData.idx);
    return found == _itemIdxList.end() ? 0 : static_cast<int>(found - _itemIdxList.begin());
}

void PopupEquipEnhancement::DrawInfo(TYPE_TAB type) {
    _typeTab = type;
    type == TYPE_TAB::EVOLUTION ? DrawEvolutionTab() : DrawLevelUpTab();
    for (int view = 0; view < ObjView.Count(); ++view) ObjView[view]->SetActive(view == Config::ToInt(type));
    DrawArrow();
    DrawRedDot();
}

void PopupEquipEnhancement::DrawArrow() {
    const int position = ListPosition();
    // With four pieces, position 3 gives 4 < 4, so the last piece has no next arrow, while
    // position 2 still has one.
    const bool hasNext = position + 1 < std::ssize(_itemIdxList);
    BtnLevelUpArrowPrev->SetActive(position > 0);
    BtnEvolutionArrowPrev->SetActive(position > 0);
    BtnLevelUpArrowNext->SetActive(hasNext);
    BtnEvolutionArrowNext->SetActive(hasNext);
}

// Runs with every DrawInfo, so a piece reached by an arrow loses its badge just like the one the
// popup was opened for.
void PopupEquipEnhancement::DrawRedDot() {
    RedDotSystem::Instance().SetActiveOff(PageEquipment::GetRedDotTabType(Owned().TypeEquipment),
                                          _selectEquipmentData.idx);
}

void PopupEquipEnhancement::OnClickArrow(bool isNext) {
    // DrawArrow hides the arrow that would lead past either end, which keeps this index in range.
    // Otherwise at() would throw.
    const int idx = _itemIdxList.at(ListPosition() + (isNext ? 1 : -1));
    _selectEquipmentData = Zun::GetTable<Zun::Equipment>().GetData(idx);
    DrawInfo(_typeTab);
}

// The popup redraws before the opener does, and the opener may have passed no callback.
void PopupEquipEnhancement::RedrawWithOpener() {
    DrawInfo(_typeTab);
    if (_callBackPageEquipmentDrawInfo) _callBackPageEquipmentDrawInfo();
}
