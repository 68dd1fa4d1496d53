// The HUD's buttons, their badges and their tutorial targets.

#include "app/options/PopupOption.h"
#include "app/saving/PopupSavingMode.h"
#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "chat/PopupChatting.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotObject.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/DeviceRecords.h"
#include "screens/features/mail/PopupMailBox.h"
#include "screens/features/quest/PopupQuest.h"
#include "screens/features/ranking/PopupRanking.h"
#include "screens/features/stage/PopupStage.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/pages/HUDBottom.h"
#include "screens/shop/attendance/PopupAttendance.h"
#include "screens/shop/attendance/PopupAttendanceFirst.h"
#include "screens/shop/buffs/PopupAdd.h"
#include "screens/shop/packages/PopupTimingPackage.h"
#include "screens/shop/page/PageShop.h"
#include "screens/shop/promotion/PopupZunGames.h"
#include "screens/shop/trade/PopupBurgerqueenEvent.h"
#include "server/requests/AttendanceRequests.h"
#include "tutorial/ZunTutorialSystem.h"

using UIHelper::OpenUI;

namespace {

using Badge = RedDotSystem::TYPE_NOTI;

/// The menu animator's state in which only the menu button shows.
constexpr std::string_view kMenuFolded = "Folded";

/// Hands the screen to `use`, without opening it, once it has loaded; not after the game has been cleared.
template <class Screen, class Use>
void WithScreen(Use use) {
    // The session is read at the time of the request, so a screen that finishes loading after that
    // game has ended does not run `use` for the next one.
    GameRoot& root = GameRoot::Instance();
    root.UISystem().GetUI<Screen>(WhileAlive(root.Session(), std::move(use)));
}

}  // namespace

// The handlers are tied to the HUD itself and not to session_, so they last across games. This has
// to run once for each HUD, as a second run would make each tap act twice.
void HUDMain::BindButtons() {
    using enum CLICK_EVENT;
    const auto bind = [this](const Ref<Button>& button, CLICK_EVENT type) {
        button->OnClick(this, [this, type] { OnClick(type); });
    };
    bind(BtnStage, STAGE);
    bind(BtnQuest, QUEST);
    bind(BtnMail, MAIL);
    bind(BtnAttendance, ATTENDANCE);
    bind(BtnAttendanceFirst, ATTENDANCE_FIRST);
    bind(BtnRanking, RANKING);
    bind(BtnOption, OPTION);
    bind(BtnGame, GAME);
    bind(BtnAdd, ADD);
    bind(BtnAddSkip, ADD_SKIP);
    bind(BtnQuestReward, QUEST_REWARD);
    bind(BtnAuto, AUTO);
    bind(BtnSavingMode, SAVING_MODE);
    bind(BtnNextStage, NEXT_STAGE);
    bind(BtnEventTimingPackage, TIMING_PACKAGE);
    bind(BtnBurgerqueen, EVENT_BURGERQUEEN);
    bind(BtnQuickUI, QUICK_UI);
    // The index is cast straight to SKILL_SLOT, so the order of BtnSkill has to match the order of
    // that enum.
    for (int slot = 0; slot < BtnSkill.Count(); ++slot)
        BtnSkill[slot]->OnClick(this, [this, slot] { OnClickSkill(static_cast<Config::SKILL_SLOT>(slot)); });

    InputChatField->PointerDown().Subscribe(this, [this] { OnClick(CHATTING); });
    SlideAdReward->PointerDown().Subscribe(this, [this] { ShowRewardAd(); });
    // A tap toggles the quest panel by inverting the animator's current flag.
    // SetCompleteAlwaysQuest turns off hits on this image while a reward is waiting, so a finished
    // quest can't be folded away by it.
    ImgQuestAnim->PointerClick().Subscribe(this, [this] {
        AnimQuest->SetBool(Config::ANIM_QUEST_COMPLETE, !AnimQuest->GetBool(Config::ANIM_QUEST_COMPLETE));
    });
}

// The single place where a tap becomes an action. There is no default case, so a type without a
// case does nothing, and a new button needs both a bind and a case here.
void HUDMain::OnClick(CLICK_EVENT type) {
    using enum CLICK_EVENT;
    switch (type) {
        case STAGE: OpenUI<PopupStage>(); break;
        case QUEST: OpenUI<PopupQuest>(); break;
        case ATTENDANCE: OpenUI<PopupAttendance>([](PopupAttendance& popup) { popup.Show(true); }); break;
        case ATTENDANCE_FIRST: OpenAttendanceFirst(); break;
        case MAIL: OpenUI<PopupMailBox>(); break;
        case RANKING: OpenUI<PopupRanking>(); break;
        case OPTION: OpenUI<PopupOption>(); break;
        case GAME: OpenUI<PopupZunGames>(); break;
        case ADD: OpenUI<PopupAdd>(); break;
        case CHATTING: OpenUI<PopupChatting>(); break;
        case ADD_SKIP: WatchAdForQuest(); break;
        case QUEST_REWARD: ClaimAlwaysQuest(); break;
        case AUTO: UserData<DeviceRecords>().SettingBattleAuto(); break;
        case SAVING_MODE: OpenUI<PopupSavingMode>(); break;
        case NEXT_STAGE: GoToNextStage(); break;
        case TIMING_PACKAGE:
            // The page index is copied at the tap. If DrawTimingPackageInfo moves to another offer
            // while the popup loads, the page the player tapped is still the one shown.
            OpenUI<PopupTimingPackage>([page = _timingPackagePageIndex](auto& popup) { popup.Show(page); });
            break;
        case EVENT_BURGERQUEEN: OpenUI<PopupBurgerqueenEvent>(); break;
        case QUICK_UI: OpenShopEvents(); break;
    }
}

// Loads the popup without showing it, asks the server for the attendance state, and opens it only
// if the days are valid once the reply is in. A player with nothing valid therefore sees no popup
// at all.
void HUDMain::OpenAttendanceFirst() {
    WithScreen<PopupAttendanceFirst>([](PopupAttendanceFirst& popup) {
        const auto onReply = [&popup] {
            if (popup.IsValidDays()) OpenUI<PopupAttendanceFirst>();
        };
        Server<AttendanceRequests>().SendGetAttendanceFirstInfo(ReplyCallback::Waiting(popup, onReply));
    });
}

// Leads to the shop's events tab from wherever the player is. A shop already on screen only
// changes tab, and not even that if events is the current one. Otherwise the bottom bar opens the
// shop page.
void HUDMain::OpenShopEvents() {
    auto* menu = UIHelper::GetUI<HUDBottom>();
    if (!menu) return;
    PageShop& shop = *menu->HUDPageShop;
    constexpr auto kEvents = PageShop::TAB_SHOP::EVENT;
    if (shop.ActiveInHierarchy()) {
        if (shop.TypeTab != kEvents) shop.GetShopInfo(kEvents, false);
        return;
    }
    // The tab is chosen before the page is shown, so the shop comes up on events and not on the
    // tab used last.
    shop.PresetTab(kEvents);
    menu->ShowHUDBottomPage(HUDBottom::TYPE_BOTTOM::SHOP, true);
}

// Moves on only if the battle is running and the hero is alive; otherwise a toast explains the
// refusal. In both cases repeat is switched off and the next stage button goes away.
void HUDMain::GoToNextStage() {
    InGameController& battle = InGameController::Instance();
    // The null check comes before IsDead, which would otherwise be called on a missing hero.
    if (battle.IsPause || !battle.MainCharacter || battle.MainCharacter->IsDead()) {
        UIHelper::ToastKey("common_stage_move");
    } else {
        battle.MoveNextStage();
    }
    UserData<DeviceRecords>().SettingBattleRepeat(false);
    ShowNextStage(false);
}

// True while the image that opens the menu is on screen, which means the menu is folded. The
// tutorial relies on this sense: it points at the menu button when this is true and at the mail
// button when it is false.
bool HUDMain::IsCurrentMenuUiOpened() const {
    return ImgMenuOn->ActiveInHierarchy();
}

void HUDMain::SettingMenu() {
    ImgMenuOn->PointerClick().Subscribe(this, [this] { AnimMenu->SetTrigger(Config::ANIM_MENU_ON); });
    ImgMenuOff->PointerClick().Subscribe(this, [this] { AnimMenu->SetTrigger(Config::ANIM_MENU_OFF); });

    // Each badge shows on its own button, and on the folded menu that hides that button.
    const auto addBadge = [this](Badge type, const Button& button) {
        RedDotSystem& badges = RedDotSystem::Instance();
        const auto turnLeft = [](RedDotObject& dot) { dot.ChangeType(RedDotObject::TYPE_REDDOT::TYPE_LEFT_UP); };
        // Each type gets two badges, this one on the menu button and the next on the button
        // itself. With three types, the menu button is the parent of three, so it can announce a
        // reward whose own button is folded away.
        badges.Create({.Type = type, .IsGlobal = true, .Parent = &ImgMenuOn->GetNode(), .ActiveCallback = turnLeft});
        badges.Create({.Type = type, .IsGlobal = true, .Parent = &button.GetNode()});
    };
    addBadge(Badge::MAILBOX_OK_REWARD, *BtnMail);
    addBadge(Badge::QUEST_OK_REWARD, *BtnQuest);
    addBadge(Badge::INSIDEMARKETING_OK_REWARD, *BtnGame);
}

/// The HUD outlives a game, so a menu left open when the last one was cleared would greet the next.
void HUDMain::FoldMenu() {
    // Plays the state directly instead of setting ANIM_MENU_OFF, so the result doesn't depend on
    // the state in which the last game left the animator.
    AnimMenu->Play(kMenuFolded);
}

void HUDMain::SettingInsideMatkering() {
    WithScreen<PopupZunGames>([](PopupZunGames& popup) { popup.Show(); });
}

// The button follows the popup's IsClosed flag, inverted: closed hides it. The subscription
// belongs to session_, so it has to be made again for each game.
void HUDMain::SettingAttendance() {
    WithScreen<PopupAttendanceFirst>([this](PopupAttendanceFirst& popup) {
        const auto draw = [this](bool shut) { BtnAttendanceFirst->SetActive(!shut); };
        popup.IsClosed.Subscribe(session_, draw);
    });
}

void HUDMain::SettingMailBox() {
    WithScreen<PopupMailBox>([this](PopupMailBox& popup) {
        constexpr auto kGroup = RedDotSystem::TYPE_DRAW::DRAW_MAILBOX;
        // Registered before the request below, so that the draw callback is already in place when
        // mail information arrives.
        RedDotSystem::Instance().SetDraw(session_, kGroup, [&popup] { popup.DrawInfo(); });
        popup.GetMailBoxInfo(PopupMailBox::TYPE_TAB::MAIL, false);
    });
}

void HUDMain::SettingQuest() {
    WithScreen<PopupQuest>([](PopupQuest& popup) { popup.Init(); });
}

// Tells the tutorial, for each step, which widget to point at, which control's tap counts, and
// when the arrow may show. The conditions are callbacks, so they read the state of the screen when
// asked and not at binding time.
void HUDMain::SettingTutorial() {
    using enum TYPE_NAVIGATOR;
    const auto bind = [](TYPE_NAVIGATOR type, Component& target, Control& tapped,
                         std::function<bool()> showsArrow = {}) {
        // Without a condition of its own, an element shows its arrow while its target is visible.
        // The lambda refers to the widget itself and not to the parameter, so it stays valid after
        // bind returns, for as long as the widget lives.
        if (!showsArrow) showsArrow = [&target] { return target.ActiveInHierarchy(); };
        ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
        tutorial.BindWithTutorialElement(type, target.GetNode(), tapped.PointerClick());
        tutorial.SetArrowTracker(type, std::move(showsArrow));
    };
    // The reward image is visible before the goal is reached too, so the arrow waits for the
    // button to become interactable, which SetCompleteAlwaysQuest does on completion.
    bind(MAIN_BUTTON_ALWAYSQUEST_COMPLETE, *ImgQuestReward, *BtnQuestReward,
         [this] { return BtnQuestReward->Interactable(); });
    bind(MAIN_BUTTON_MENU, *ImgMenuOn, *ImgMenuOn, [this] { return IsCurrentMenuUiOpened(); });
    // Two things rule the arrow out: the mail box already being shown, and the menu being folded.
    // GetUI may give null, which counts as not shown.
    bind(MAIN_BUTTON_MAIL, *BtnMail, *BtnMail, [this] {
        if (auto* box = UIHelper::GetUI<PopupMailBox>(); box && box->IsShown()) return false;
        return !IsCurrentMenuUiOpened();
    });
    bind(MAIN_BUTTON_REPEAT_BATTLE, *CheckRepeatBattle, *CheckRepeatBattle);
    bind(MAIN_LINK_GAUGE, *ImgLinkBg, *ImgLinkBg);
    bind(MAIN_BUTTON_SKILLAUTO, *BtnAuto, *BtnAuto);
    bind(MAIN_BUTTON_STAGE, *BtnStage, *BtnStage, [this] {
        if (auto* map = UIHelper::GetUI<PopupStage>(); map && map->IsShown()) return false;
        return BtnStage->ActiveInHierarchy();
    });

    // The guide's words on the two switches say what they show: on, off, or hidden behind a link burst.
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    // The suffix is chosen each time the key is asked for, so a switch flipped meanwhile gets the
    // matching words. A key "k" becomes "k_on" while repeat is on.
    tutorial.SetSpeechKey(MAIN_BUTTON_REPEAT_BATTLE, [this](const std::string& key) {
        return CheckRepeatBattle->IsOn().Get() ? key + "_on" : key;
    });
    tutorial.SetSpeechKey(MAIN_BUTTON_SKILLAUTO, [this](const std::string& key) {
        // Tested before the option, because a player who can't see the button has no use for words
        // about its being on or off.
        if (!BtnAuto->ActiveInHierarchy()) return key + "_hidden";
        return UserData<DeviceRecords>().PlayOptionData.OptionBattleAuto.Get() ? key + "_on" : key;
    });
}
