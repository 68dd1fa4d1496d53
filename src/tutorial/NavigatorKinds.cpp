// The targets whose steps depend on the state of the game, and the list of all targets.

#include "engine/ui/Toggle.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGrowth.h"
#include "screens/features/mail/PopupMailBox.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/pages/HUDBottom.h"
#include "screens/main/pages/equipment/PageEquipment.h"
#include "screens/main/pages/link/CellSelectLinkSlotThumnail.h"
#include "screens/main/pages/link/PageLinkNew.h"
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"
#include "screens/shop/page/PageShop.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/TutorialNavigatorElement.h"

namespace {

using N = TYPE_NAVIGATOR;

// The goals of the two LevelElement steps: the player's level and the attack stat's level.
constexpr int kLessonLevel = 3;
constexpr int kLessonAttackLevel = 10;
// The card that the link steps compare with the link page's CardIdx.
constexpr int kLessonHero = 41201;

// Returns a reference, so a caller cannot test whether the screen exists. The steps that look at
// HUDMain call GetUI themselves because they treat a null result as a case of its own.
template <class T>
T& Screen() {
    return *Handle<T>(UIHelper::GetUI<T>());
}

PageLinkNew& LinkPage() {
    return *Screen<HUDBottom>().HUDPageLink;
}

/// A step whose action may already be done, or impossible; then a touch passes it instead.
class SkippableElement : public TutorialNavigatorElement {
public:
    // This is not a coroutine itself: it asks NeedsAction once, at the call, and returns the
    // routine of the chosen branch. A change in the game's state during the wait does not switch
    // branches.
    Routine WaitUntil(PopupTutorial& updater) override {
        return NeedsAction() ? TutorialNavigatorElement::WaitUntil(updater) : GetTouchInstructionIncludeDelay(updater);
    }

private:
    // Answers from the state at the moment of the call, before any waiting starts.
    virtual bool NeedsAction() const = 0;
};

/// A bottom tab whose page the player has opened already, before the step came to show the tab: its arrow is gone with
/// the tap it asked for, so a touch passes the step.
template <HUDBottom::TYPE_BOTTOM kTab>
struct BottomTab : SkippableElement {
    bool NeedsAction() const override { return !Screen<HUDBottom>().ActiveHUDBottomPage(kTab); }
};

/// A step that lasts until one of the player's levels reaches a goal.
template <ReactiveProperty<int> PlayerGrowth::*kLevel, int kGoal>
struct LevelElement : TutorialNavigatorElement {
    // Static and without arguments, so that Wait::Until can take it as its condition. The
    // comparison is >=, so a level that is already past the goal counts too: level 5 meets a goal
    // of 3.
    static bool IsReached() { return (UserData<PlayerGrowth>().*kLevel).Get() >= kGoal; }

    // Neither branch uses the base class's wait, so the level decides when the step ends, not a
    // single tap. With a goal of 3, a player at level 2 stays here until level 3. One who arrives
    // at level 3 would leave nothing to wait for, so the step asks for a touch instead and does
    // not flash past.
    Routine WaitUntil(PopupTutorial& updater) override {
        if (IsReached()) {
            co_await GetTouchInstructionIncludeDelay(updater);
        } else {
            co_await Wait::Until(IsReached);
        }
    }
};

using BOTTOM_PAGECHARACTER_BUTTON_LEVELUP = LevelElement<&PlayerGrowth::Level, kLessonLevel>;
using BOTTOM_PAGEGROTH_BUTTON_ATK = LevelElement<&PlayerGrowth::StatAtkLevel, kLessonAttackLevel>;

using Tab = HUDBottom::TYPE_BOTTOM;
using BOTTOM_TOGGLE_CHARACTER = BottomTab<Tab::CHARACTER>;
using BOTTOM_TOGGLE_GROTH = BottomTab<Tab::GROTH>;
using BOTTOM_TOGGLE_SHOP = BottomTab<Tab::SHOP>;
using BOTTOM_TOGGLE_LINK = BottomTab<Tab::LINK>;
using BOTTOM_TOGGLE_EQUIPMENT = BottomTab<Tab::EQUIPMENT>;

struct MAIN_BUTTON_ALWAYSQUEST_COMPLETE : SkippableElement {
    // Without a HUDMain the answer is true, so the base wait runs. With one, the action is
    // possible only while the current quest is complete; otherwise a touch passes the step.
    bool NeedsAction() const override {
        const HUDMain* hud = UIHelper::GetUI<HUDMain>();
        return !hud || hud->IsCurrentCompleteAlwaysQuest();
    }
};

struct MAIN_BUTTON_MENU : SkippableElement {
    bool NeedsAction() const override {
        const HUDMain* hud = UIHelper::GetUI<HUDMain>();
        return !hud || hud->IsCurrentMenuUiOpened();
    }
};

struct POPUP_MAILBOX_BUTTON_RECEIEVE : SkippableElement {
    // With no reward in the mailbox there is nothing to receive, so a touch passes the step.
    bool NeedsAction() const override { return Screen<PopupMailBox>().IsExistRewardBox; }

    // The mailbox closes only after the base class has finished with the step. The extra frame
    // means that whatever awaits this routine resumes no sooner than the frame after the close.
    Routine OnFinish() override {
        co_await TutorialNavigatorElement::OnFinish();
        UIHelper::CloseUI<PopupMailBox>();
        co_await Wait::NextFrame();
    }
};

struct BOTTOM_PAGESHOP_BUTTON_SUMMON : TutorialNavigatorElement {
    Routine WaitUntil(PopupTutorial& updater) override {
        constexpr int kHeroSummonCell = 3;
        // Runs at the call itself, before the base routine is even created, so the list has been
        // told to move to the cell before the wait for it begins.
        Screen<HUDBottom>().HUDPageShop->MoveToScrollBarInSummon(kHeroSummonCell);
        return TutorialNavigatorElement::WaitUntil(updater);
    }
};

struct BOTTOM_PAGELINK_BUTTON_LEFT : SkippableElement {
    // Looks at the first slot only; once it is chosen, a touch passes the step.
    bool NeedsAction() const override { return !LinkPage().GetSelectLinkSlot(0).IsChoice(); }
};

struct BOTTOM_PAGELINK_OTICS : SkippableElement {
    // The action counts as done when the link page already has the lesson's hero selected.
    bool NeedsAction() const override { return LinkPage().CardIdx != kLessonHero; }
};

struct BOTTOM_PAGELINKINFO_CHANGE : SkippableElement {
    bool NeedsAction() const override {
        // A touch passes the step only when the lesson's hero is selected and IsExchange is false.
        // The || stops at the first true operand, so PageSkillInfo is not read while another card
        // is selected.
        return LinkPage().CardIdx != kLessonHero || LinkPage().PageSkillInfo->IsExchange();
    }

    // Ends a frame later than the base class's finish, so the next step does not start in the same
    // frame.
    Routine OnFinish() override {
        co_await TutorialNavigatorElement::OnFinish();
        co_await Wait::NextFrame();
    }
};

struct BOTTOM_PAGEEQUIPMENT_TAB_SWORD : TutorialNavigatorElement {
    Routine WaitUntil(PopupTutorial& updater) override {
        // If the weapon tab is already on, the base wait is left out and the step passes by itself
        // after one frame. A SkippableElement would have asked for a touch here.
        if (!Screen<HUDBottom>().HUDPageEquipment->GetTab(PageEquipment::TYPE_TAB::WEAPON).IsOn().Get())
            co_await TutorialNavigatorElement::WaitUntil(updater);
        // Runs in both cases, so the step takes at least one frame even when there was nothing to
        // tap.
        co_await Wait::NextFrame();
    }
};

struct MESSAGE_NOTICE : SkippableElement {
    // There is nothing to tap, so the step is a plain message that a touch passes.
    bool NeedsAction() const override { return false; }
};

/// Brings the player back to the bare main screen.
struct MAIN_DEFAULT : TutorialNavigatorElement {
    Routine OnStart() override {
        co_await TutorialNavigatorElement::OnStart();
        // PopupTutorial is spared because it is the updater that the steps' waits are given;
        // closing it here would shut the screen that the tutorial is running in.
        GameRoot::Instance().UISystem().CloseAllWithoutSpecificPopup<PopupTutorial>();
        InGameUIController::Instance().ClearPageUI();
        co_await Wait::NextFrame();
    }
};

// Gives every element type a factory with the same signature, which lets the constexpr table below
// hold them side by side. Each call makes a new element, and the caller owns it.
template <class Element>
std::unique_ptr<TutorialNavigatorElement> Make() {
    return std::make_unique<Element>();
}

// Ties each number to its target and to the factory of its element. Targets without special
// behaviour use TutorialNavigatorElement itself. The numbers are unique but do not ascend: 12000
// and 12100 come after 80000, so a binary search by number would miss rows.
constexpr NavigatorKind kKinds[] = {
    {10000, N::BOTTOM_TOGGLE_CHARACTER, Make<BOTTOM_TOGGLE_CHARACTER>},
    {11000, N::BOTTOM_PAGECHARACTER_BUTTON_LEVELUP, Make<BOTTOM_PAGECHARACTER_BUTTON_LEVELUP>},
    {20000, N::MAIN_BUTTON_ALWAYSQUEST_COMPLETE, Make<MAIN_BUTTON_ALWAYSQUEST_COMPLETE>},
    {30000, N::MAIN_BUTTON_MENU, Make<MAIN_BUTTON_MENU>},
    {31000, N::MAIN_BUTTON_MAIL, Make<TutorialNavigatorElement>},
    {31100, N::POPUP_MAILBOX_BUTTON_RECEIEVE, Make<POPUP_MAILBOX_BUTTON_RECEIEVE>},
    {40000, N::MAIN_BUTTON_REPEAT_BATTLE, Make<TutorialNavigatorElement>},
    {50000, N::BOTTOM_TOGGLE_GROTH, Make<BOTTOM_TOGGLE_GROTH>},
    {51000, N::BOTTOM_PAGEGROTH_BUTTON_ATK, Make<BOTTOM_PAGEGROTH_BUTTON_ATK>},
    {60000, N::BOTTOM_TOGGLE_SHOP, Make<BOTTOM_TOGGLE_SHOP>},
    {61000, N::BOTTOM_PAGESHOP_BUTTON_SUMMON, Make<BOTTOM_PAGESHOP_BUTTON_SUMMON>},
    {70000, N::BOTTOM_TOGGLE_LINK, Make<BOTTOM_TOGGLE_LINK>},
    {71000, N::BOTTOM_PAGELINK_BUTTON_LEFT, Make<BOTTOM_PAGELINK_BUTTON_LEFT>},
    {71100, N::BOTTOM_PAGELINK_OTICS, Make<BOTTOM_PAGELINK_OTICS>},
    {71110, N::BOTTOM_PAGELINKINFO_CHANGE, Make<BOTTOM_PAGELINKINFO_CHANGE>},
    {72000, N::BOTTOM_PAGELINKINFO_BUTTON_LINKSKILLINFO, Make<TutorialNavigatorElement>},
    {80000, N::MAIN_LINK_GAUGE, Make<TutorialNavigatorElement>},
    {12000, N::BOTTOM_PAGECHARACTER_BUTTON_SKILL, Make<TutorialNavigatorElement>},
    {12100, N::POPUP_CHARACTERSKILL_BUTTON_LEVELUP, Make<TutorialNavigatorElement>},
    {90000, N::MAIN_BUTTON_SKILLAUTO, Make<TutorialNavigatorElement>},
    {100000, N::BOTTOM_TOGGLE_EQUIPMENT, Make<BOTTOM_TOGGLE_EQUIPMENT>},
    {101000, N::BOTTOM_PAGEEQUIPMENT_TAB_SWORD, Make<BOTTOM_PAGEEQUIPMENT_TAB_SWORD>},
    {101100, N::BOTTOM_PAGEEQUIPMENT_SWORD_N4, Make<TutorialNavigatorElement>},
    {101110, N::POPUP_EQUIPENHANCEMENT_TAB_EVOLUTION, Make<TutorialNavigatorElement>},
    {101120, N::POPUP_EQUIPENHANCEMENT_BUTTON_EVOLUTION, Make<TutorialNavigatorElement>},
    {101200, N::BOTTOM_PAGEEQUIPMENT_SWORD_R1, Make<TutorialNavigatorElement>},
    {101210, N::POPUP_EQUIPENHANCEMENT_BUTTON_LEVELUP, Make<TutorialNavigatorElement>},
    {110000, N::MAIN_BUTTON_STAGE, Make<TutorialNavigatorElement>},
    {111000, N::POPUP_STAGE_BUTTON, Make<TutorialNavigatorElement>},
    {120000, N::MESSAGE_NOTICE, Make<MESSAGE_NOTICE>},
    {130000, N::MAIN_DEFAULT, Make<MAIN_DEFAULT>},
};

}  // namespace

// The span views a constexpr table with static storage, so it stays valid for the whole run and
// callers may keep it.
std::span<const NavigatorKind> AllNavigatorKinds() {
    return kKinds;
}
