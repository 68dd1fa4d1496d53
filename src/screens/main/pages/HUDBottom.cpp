/*
 * Runs the bottom menu: it sets up the six pages, opens and closes them by their tabs, and keeps
 * the tab looks, the badges and the always-quest panel in step. OnStart wires the tabs and begins
 * the set-up, which is spread over frames and ends in FinishStart; until then Show does nothing. A
 * tap goes through DrawBottomBtn to DrawPage, which leaves at most one page open and records the
 * tab in _type. Page nodes and toggles are both found by the number of the tab.
 */
#include "screens/main/pages/HUDBottom.h"

#include "battle/controller/InGameController.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/FrameAllowance.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/pages/CellTabBottom.h"
#include "screens/main/pages/battle/PageBattle.h"
#include "screens/main/pages/equipment/PageEquipment.h"
#include "screens/main/pages/growth/PageGroth.h"
#include "screens/main/pages/hero/PageCharacter.h"
#include "screens/main/pages/link/PageLinkNew.h"
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"
#include "screens/shop/page/PageShop.h"
#include "server/requests/EquipmentRequests.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(HUDBottom, "UI/Page/HUDBottom", true);

namespace {

using Config::ToInt;
using Tab = HUDBottom::TYPE_BOTTOM;
using enum RedDotSystem::TYPE_NOTI;

constexpr std::array kTabs{Tab::CHARACTER, Tab::GROTH, Tab::BATTLE, Tab::EQUIPMENT, Tab::LINK, Tab::SHOP};

constexpr std::pair<Tab, RedDotSystem::TYPE_NOTI> kBadges[] = {
    {Tab::CHARACTER, CHARACTER_OK_LEVELUP},
    {Tab::CHARACTER, CHARACTER_OK_SKILL_LEVELUP_PORTRAIT},
    {Tab::GROTH, GROTH_COMPLETE_GOLD},
    {Tab::EQUIPMENT, EQUIPMENT_IS_NEW_WEAPON},
    {Tab::EQUIPMENT, EQUIPMENT_IS_NEW_ARMOR},
    {Tab::EQUIPMENT, EQUIPMENT_IS_NEW_ACCESSORLES},
    {Tab::LINK, LINK_OPEN},
    {Tab::LINK, LINK_OK_LEVELUP_PORTRAIT},
    {Tab::LINK, LINK_OK_LEVELUP_POPUP},
    {Tab::LINK, AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL},
    {Tab::SHOP, SHOP_OK_AD_SUMMON},
    {Tab::SHOP, SHOP_OK_SUMMON_LV_REWARD},
};

// The battle tab has no row, so the tutorial cannot point at it.
constexpr std::pair<Tab, TYPE_NAVIGATOR> kTutorialTargets[] = {
    {Tab::CHARACTER, TYPE_NAVIGATOR::BOTTOM_TOGGLE_CHARACTER}, {Tab::GROTH, TYPE_NAVIGATOR::BOTTOM_TOGGLE_GROTH},
    {Tab::EQUIPMENT, TYPE_NAVIGATOR::BOTTOM_TOGGLE_EQUIPMENT}, {Tab::LINK, TYPE_NAVIGATOR::BOTTOM_TOGGLE_LINK},
    {Tab::SHOP, TYPE_NAVIGATOR::BOTTOM_TOGGLE_SHOP},
};

// During any battle but a normal one these two tabs stay shut; the others still open.
bool IsRefused(Tab tab) {
    return (tab == Tab::CHARACTER || tab == Tab::BATTLE) &&
           UserData<RunningBattle>().TypeBattle != Config::TYPE_BATTLE::NORMAL;
}

}  // namespace

void HUDBottom::OnCreate() {
    UIBase::OnCreate();
    // PageNode indexes this list by the tab's number, so the order must be that of TYPE_BOTTOM.
    ListViewPage = {&HUDPageCharacter->GetNode(), &HUDPageGroth->GetNode(), &HUDPageBattle->GetNode(),
                    &HUDPageEquipment->GetNode(), &HUDPageLink->GetNode(),  &HUDPageShop->GetNode()};
    if (auto* battle = InGameController::GetInGameController())
        battle->OnArenaLeft.Subscribe(this, [this] { ReturnFromArena(); });
}

void HUDBottom::ReturnFromArena() {
    ShowHUDBottomPage(TYPE_BOTTOM::BATTLE, true);
    UIHelper::OpenUI<PopupDungeonFloors>([](PopupDungeonFloors& list) { list.Show(Config::TYPE_DUNGEON::PVP); });
}

void HUDBottom::OnStart() {
    for (const Tab tab : kTabs) {
        GetHudToggle(tab).PointerClick().Subscribe(this, [this, tab] { DrawBottomBtn(tab, false); });
    }
    SettingRedDot();
    SettingTutorial();
    SetUpPagesOverFrames();
}

void HUDBottom::SetUpPagesOverFrames() {
    // A tap may have finished the set-up through FinishSettingUp while the timer was pending; this
    // late call must then not run FinishStart again.
    if (started_) return;
    // The first pages may be shown as the menu starts. Each of the others is set up at the end of a frame, once all
    // that the frame did is known: of one that did nothing else that can wait and opened no screen, or of the frame
    // after it has waited its longest.
    FrameAllowance& allowance = FrameAllowance::Current();
    // The wait is counted only when the first two tests fail, and starts over after each step, so
    // every step gets the full wait.
    if (pagesSetUp_ == 0 || allowance.Untouched() || ++framesWaited_ > kMostFramesAPageWaits) {
        framesWaited_ = 0;
        const FrameAllowance::Spending spending(allowance);
        SetUpNextPages();
    }
    if (pagesSetUp_ < kSetUpSteps) {
        Timer::EndOfNextFrame(this, [this] { SetUpPagesOverFrames(); });
        return;
    }
    FinishStart();
}

void HUDBottom::SetUpNextPages() {
    // The count moves on before the page is set up, so no step runs twice. kSetUpSteps must match
    // the cases here, or a page is left out or set up again.
    switch (pagesSetUp_++) {
        case 0:
            HUDPageCharacter->Init();
            HUDPageGroth->Init();
            return HUDPageBattle->Init();
        case 1: return HUDPageEquipment->Init();
        case 2: HUDPageLink->Init(); return HUDPageLink->SettingTutorial();
        default: return HUDPageShop->Init();
    }
}

void HUDBottom::FinishSettingUp() {
    // Completes the remaining steps at once, so that a tap never opens a page that has not had its
    // Init. With pagesSetUp_ at 2, the link page comes next and then the shop. Before the first
    // step there is nothing to hurry, and OnStart will begin the work itself.
    if (pagesSetUp_ == 0 || started_) return;
    while (pagesSetUp_ < kSetUpSteps) SetUpNextPages();
    FinishStart();
}

void HUDBottom::FinishStart() {
    // Must come before Show, which returns at once while this is false.
    started_ = true;
    Show();
}

void HUDBottom::Show() {
    if (!started_) return;
    PlayerArousal& arousal = UserData<PlayerArousal>();
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    // Tied to the session, so the watch ends with the signed-in game and not with this screen.
    growth.Level.Subscribe(GameRoot::Instance().Session(), [] {
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_CHARACTER);
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_LINK);
        // A level gift box arrives with the level that opens it.
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_MAILBOX);
    });
    arousal.CheckArousalPassiveOpenPossibleState();
    HUDPageGroth->FinishUpgrade();
    HUDPageEquipment->WatchNewItems();
    // Its cells light the tab's badge, and still hold the records of the last game.
    HUDPageShop->DrawInfo();
}

void HUDBottom::SettingRedDot() {
    for (const auto& [tab, badge] : kBadges) {
        RedDotSystem::Instance().CreateGlobal(badge, GetHudToggle(tab).GetNode(), RedDotSystem::TYPE_SORT::Page);
    }
}

void HUDBottom::SettingTutorial() {
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    for (const auto& [tab, navigator] : kTutorialTargets) {
        Toggle& toggle = GetHudToggle(tab);
        tutorial.BindWithTutorialElement(navigator, toggle.GetNode(), toggle.PointerClick());
        // The arrow is wanted only while the tab is not selected. The tab is held by reference, so
        // it must live as long as the tracker.
        tutorial.SetArrowTracker(navigator, [&look = GetHudTab(tab)] { return !look.IsOn(); });
    }
}

void HUDBottom::DrawBottomBtn(TYPE_BOTTOM type, bool isForce) {
    FinishSettingUp();
    if (IsRefused(type)) {
        // A forced call is refused without a toast.
        if (isForce) return;
        // The tap has flipped the toggle, but the tab stays as it was.
        GetHudTab(type).SetIsOn(GetHudTab(type).IsOn());
        return UIHelper::ToastKey("common_dungeon_info");
    }

    if (type == Tab::LINK) HUDPageLink->PageSkillInfo->InitClose();
    // A tap on the tab of an open page closes it, so the tab lights only if its page is still
    // hidden. This has to run before DrawPage, which changes the state tested here.
    for (const Tab tab : kTabs) GetHudTab(tab).SetIsOn(tab == type && !PageNode(tab).ActiveSelf());
    // Until DrawPage runs, _type is still the tab being left, so this catches every move away from
    // the link page, and a second tap on it too.
    if (_type == Tab::LINK) RestoreAppliedPreset();
    DrawPage(type);
}

void HUDBottom::RestoreAppliedPreset() {
    const PlayerLinks& user = UserData<PlayerLinks>();
    if (user.LinkPreset == user.SetLinkPreset) return;

    // Handed to the request as its reply callback and not run here, so that the page is drawn from
    // the records the reply brings.
    const auto redraw = [this] {
        HUDPageLink->DrawPresetTab();
        HUDPageLink->DrawInfo(PageLinkNew::kNoSlot);
    };
    Server<EquipmentRequests>().SendGetUserHeroLinkData(user.LinkPreset, ReplyCallback::Waiting(this, redraw));
}

void HUDBottom::DrawPage(TYPE_BOTTOM type) {
    _type = type;
    // Read before the loop, which changes it. With the shop open, a tap on link gives true and
    // swaps the pages; a second tap on link gives false and hides them all.
    const bool opens = !PageNode(type).ActiveSelf();
    for (const Tab tab : kTabs) PageNode(tab).SetActive(tab == type && opens);
    if (opens) DrawOpenedPage(type);
    DrawAlwaysQuest(opens, type);
}

void HUDBottom::DrawOpenedPage(TYPE_BOTTOM type) {
    switch (type) {
        case Tab::GROTH: return HUDPageGroth->Show();
        case Tab::BATTLE: return HUDPageBattle->Show();
        case Tab::LINK: HUDPageLink->DrawPresetTab(); return HUDPageLink->DrawInfo(PageLinkNew::kNoSlot);
        case Tab::SHOP: return HUDPageShop->GetShopInfo(HUDPageShop->TypeTab, true);
        // The character and equipment pages need no more than the plain redraw.
        default: return DrawPageInfo(type);
    }
}

void HUDBottom::DrawPageInfo(TYPE_BOTTOM type) {
    FinishSettingUp();
    switch (type) {
        case Tab::CHARACTER: return HUDPageCharacter->DrawInfo(PageCharacter::TYPE_TAB::NONE);
        case Tab::GROTH: return HUDPageGroth->DrawInfo();
        case Tab::EQUIPMENT: return HUDPageEquipment->DrawInfo(PageEquipment::TYPE_TAB::NONE);
        case Tab::SHOP: return HUDPageShop->DrawInfo();
        // The battle and link pages are not redrawn from here; DrawOpenedPage handles them itself.
        default: return;
    }
}

void HUDBottom::DrawAlwaysQuest(bool isShow, TYPE_BOTTOM type) const {
    if (auto* battle = InGameController::GetInGameController()) battle->SetPageOpen(isShow);
    auto* hud = UIHelper::GetUI<HUDMain>();
    if (!hud) return;
    // Returns before `type` is used, which is why ClosePageAll may pass NONE: it has no page node.
    if (!isShow) return hud->RecoveryAlwaysQuestPosition();

    Node& page = PageNode(type);
    // The page may have been switched on just now, so its layout is settled before the rectangles
    // are measured.
    Layouts::ArrangeNow(page);
    // The height of the window's top above the page's bottom: a top at 900 and a bottom at 100
    // raise the panel by 800.
    hud->RaiseAlwaysQuest(page.Find("Window")->WorldRect().max.y - page.WorldRect().min.y);
}

void HUDBottom::ShowHUDBottomPage(TYPE_BOTTOM type, bool isShow) {
    // This flips the page, so the lines below set the state that was asked for. With `isShow` true
    // and the page already open, it is closed here and switched on again below; with false, a
    // hidden page is opened here and then hidden.
    DrawBottomBtn(type, false);
    DrawAlwaysQuest(isShow, type);
    PageNode(type).SetActive(isShow);
    GetHudTab(type).SetIsOn(isShow);
}

// Leaves _type alone, so if the link page was the last one, its preset is checked at the next
// DrawBottomBtn.
void HUDBottom::ClosePageAll() {
    for (const Tab tab : kTabs) {
        GetHudTab(tab).SetIsOn(false);
        PageNode(tab).SetActive(false);
    }
    DrawAlwaysQuest(false, Tab::NONE);
}

bool HUDBottom::ActiveHUDBottomPage(TYPE_BOTTOM type) const {
    // The range test comes first because NONE and other values outside the tabs have no node to
    // look up. A page that is on under a hidden parent counts as closed.
    return type >= Tab::START && type < Tab::END && PageNode(type).ActiveInHierarchy();
}

Toggle& HUDBottom::GetHudToggle(TYPE_BOTTOM type) const {
    return *TapToggles[ToInt(type)];
}

CellTabBottom& HUDBottom::GetHudTab(TYPE_BOTTOM type) const {
    return *GetHudToggle(type).GetComponent<CellTabBottom>();
}

Node& HUDBottom::PageNode(TYPE_BOTTOM type) const {
    return *ListViewPage.at(ToInt(type));
}
