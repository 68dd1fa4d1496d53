/*
 * Runs the overlay above the battle: the covers that hide a change of battle, the low-health
 * effect, and the soul and gold effects that units announce. OnCreate registers the single
 * instance and subscribes to the units' news; LoadUI reads the thresholds that CharacterHpEffect
 * computes with, so it must run before that effect is shown. BattleLoading rebuilds the field
 * behind a cover, and ClearUI puts back whatever an unfinished transition leaves on screen. The
 * remaining methods pass requests on to the HUD, the popups and the tutorial.
 */
#include "screens/main/effects/InGameUIController.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "battle/units/UnitScreens.h"
#include "chat/PopupChatting.h"
#include "engine/core/Saturate.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layouts.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/shop/attendance/PopupAttendance.h"
#include "tables/rows/Define.h"
#include "tutorial/PopupDeathGuide.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(InGameUIController);

namespace {

/// Both before and after the field is rebuilt.
constexpr float kTransitionWaitSeconds = 1;
constexpr float kCurtainFadeSeconds = 2;

void RunIfSet(const Action& action) {
    if (action) action();
}

template <class Screen>
Screen* ActiveScreen() {
    // A screen can exist while hidden, so callers get it only if it is also active.
    Screen* screen = UIHelper::GetUI<Screen>();
    return screen && screen->ActiveInHierarchy() ? screen : nullptr;
}

}  // namespace

InGameUIController& InGameUIController::CreateIn(Node& parent) {
    return Layouts::Load<InGameUIController>("InGameUIController", parent);
}

InGameUIController& InGameUIController::Instance() {
    if (!_instance) Fail("The scene has no in-game overlay");
    return *_instance;
}

void InGameUIController::OnCreate() {
    _instance = this;
    UnitScreens::News& units = UnitScreens::News::Instance();
    units.SoulReleased.Subscribe(this, [this](const Node* unit) { ShowSoulEffect(*unit); });
    units.GoldPickedUp.Subscribe(this, [this](Vec2 takenFrom) { ShowGetGoldEffect(takenFrom); });
    units.LowHpWarningShown.Subscribe(this, [this](bool show) { CharacterHpEffect(show); });
}

InGameUIController::~InGameUIController() {
    // Another overlay may have registered itself since, and its registration must survive the end
    // of this one.
    if (_instance == this) _instance = nullptr;
}

void InGameUIController::LoadUI() {
    _hitOpacity = Zun::Define::Float("hit_effect_opacity_condition");
    _hitPercent = Zun::Define::Float("hit_effect_condition");
    _hitAddPercent = Zun::Define::Float("hit_effect_opacity_value");
    SettingPooling();
    SettingEvent();
}

// The first action rebuilds the field while it is covered, and the second runs once the cover is
// gone. Both may be empty. For NONE neither runs, and only the low-health effect is taken down.
void InGameUIController::BattleLoading(Config::TYPE_BATTLE type, Action action, Action endAction) {
    CharacterHpEffect(false);
    if (type == Config::TYPE_BATTLE::NONE) return;

    const Sequence steps = Sequence(GameRoot::Instance().Session()).AppendInterval(kTransitionWaitSeconds);
    const auto rebuild = [action = std::move(action)] { RunIfSet(action); };
    // Special battles get a loading cover, lifted in one step after two waits of a second. A
    // normal battle uses the stage picture, which takes two seconds more to fade out.
    if (type != Config::TYPE_BATTLE::NORMAL) {
        const LoadingHold cover = LoadingHold::Cover(LoadingHold::Look::Whole);
        // Kept in a member as well, so that ClearUI can release it if the sequence never
        // completes.
        transitionCover_ = cover;
        steps.AppendCallback(rebuild).AppendInterval(kTransitionWaitSeconds).OnComplete([cover, endAction] {
            cover.Release();
            RunIfSet(endAction);
        });
        return;
    }

    // Shown unseen for the first wait, in which its picture is made ready off the frame that drops it.
    ImgStageLoading->SetActive(true);
    // A fade of zero seconds, so the picture covers the field in one step right before the
    // rebuild.
    steps.Append(Tweens::Fade(*ImgStageLoading, 1, 0))
        .AppendCallback(rebuild)
        .AppendInterval(kTransitionWaitSeconds)
        .Append(Tweens::Fade(*ImgStageLoading, 0, kCurtainFadeSeconds))
        .OnComplete([this, endAction] {
            ImgStageLoading->SetActive(false);
            RunIfSet(endAction);
        });
}

void InGameUIController::CharacterHpEffect(bool isStart) {
    const MainCharacter* hero = InGameController::Hero();
    // Without a hero there is no health to measure, so the effect stays hidden even when asked
    // for.
    ImgCharacterHpEffect->SetActive(isStart && hero);
    if (!isStart || !hero) return;
    // Converted before dividing, since a whole-number division would give 0 for any hero below
    // full health.
    const float ratio = static_cast<float>(hero->CurrentHp) / static_cast<float>(hero->Hp);
    // Counts whole percentage points below the threshold: with a threshold of 0.5 and a quarter of
    // the health left, that is 25. At a base opacity of 0.25 and 0.01 more for each point, the
    // effect is drawn at 0.5.
    const int pointsBelow = Saturate<int>((_hitPercent - ratio) * 100);
    ImgCharacterHpEffect->SetAlpha(std::clamp(_hitOpacity + _hitAddPercent * pointsBelow, 0.f, 1.f));
}

void InGameUIController::FullScreenMode(bool isActive) {
    auto* hud = GetHUD<HUDMain>();
    auto* menu = GetHUD<HUDBottom>();
    // Both parts have to exist, so the layout never changes by half.
    if (!hud || !menu) return;
    hud->SettingHUDLayout(isActive);
    menu->SetActive(!isActive);
}

void InGameUIController::OpenDeathGuideUI(bool isForceShow) {
    GameRoot::Instance().UISystem().GetUI<PopupDeathGuide>([=](PopupDeathGuide& guide) {
        // The guide itself knows whether it may open, so it is fetched before it is opened.
        // Forcing skips both that question and the check for one already showing.
        if (!isForceShow && (guide.ActiveInHierarchy() || !guide.IsOpenAble())) return;
        UIHelper::OpenUI<PopupDeathGuide>([=](auto& opened) { opened.Show(isForceShow); });
    });
}

void InGameUIController::DrawPageInfo(HUDBottom::TYPE_BOTTOM type) {
    if (auto* menu = GetHUD<HUDBottom>()) menu->DrawPageInfo(type);
}

void InGameUIController::ClearUI() {
    GameRoot::Instance().UISystem().ClosePopupAll();
    ClearTopUI();
    ClearPageUI();

    // A transition that ends with the game cannot lift its own cover.
    transitionCover_.Release();
    // The next normal transition activates the picture a second before it should be seen, so it
    // must be left fully transparent here.
    ImgStageLoading->SetAlpha(0);
    ImgStageLoading->SetActive(false);
    CharacterHpEffect(false);
}

void InGameUIController::ClearTopUI() {
    if (auto* tutorial = ActiveScreen<PopupTutorial>()) tutorial->Hide();
    if (auto* chat = ActiveScreen<PopupChatting>()) chat->Hide();
}

void InGameUIController::ClearPageUI() {
    // Pages are closed only through a menu that is showing; a hidden or missing one is passed
    // over.
    if (auto* menu = ActiveScreen<HUDBottom>()) menu->ClosePageAll();
    if (auto* hud = ActiveScreen<HUDMain>()) hud->RecoveryAlwaysQuestPosition();
}

void InGameUIController::ExecuteTutorialWithAttendance() {
    auto* attendance = UIHelper::GetUI<PopupAttendance>();
    // The tutorial starts only when the attendance popup exists and has nothing left to collect.
    // If it is missing, nothing happens.
    if (attendance && !attendance->IsReceieveAble()) GameRoot::Instance().TutorialSystem().ExecuteTutorial();
}
