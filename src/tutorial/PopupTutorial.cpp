#include "tutorial/PopupTutorial.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "tables/rows/Define.h"
#include "tutorial/ArrowIndicator.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(PopupTutorial, "UI/Popup/PopupTutorial");

namespace {

using Direction = ArrowIndicator::ArrowDirectionType;

constexpr Vec2 OFFSET_DEFAULT_TRACKING{0, 0};
constexpr Vec2 OFFSET_VIEWPORT_TRACKING{0, 60};
constexpr Vec2 POSITION_OFFSET_DEFAULT_TRACKING{0, 25};

ZunTutorialSystem& Tutorial() {
    return GameRoot::Instance().TutorialSystem();
}

/// The side of a list beyond which the target lies.
Direction SideOf(const Rect& viewport, Vec2 target) {
    if (target.y > viewport.max.y) return Direction::Up;
    if (target.y < viewport.min.y) return Direction::Down;
    return target.x > viewport.max.x ? Direction::Right : Direction::Left;
}

Vec2 GetArrowPositionFromViewport(const Rect& viewport, Vec2 target) {
    return {std::clamp(target.x, viewport.min.x, viewport.max.x), std::clamp(target.y, viewport.min.y, viewport.max.y)};
}

}  // namespace

void PopupTutorial::OnCreate() {
    UIBase::OnCreate();
    Tutorial().OnStartSpeech.Subscribe(this, [this](const Zun::TutorialData& row) { StartSpeech(row); });
    Tutorial().OnFinishSpeech.Subscribe(this, [this] { ShowSpeech(false); });
}

void PopupTutorial::OnDisable() {
    stepRunning_ = false;
    CatchTouches(false);
    ShowSpeech(false);
}

void PopupTutorial::Show(TYPE_NAVIGATOR type) {
    if (!std::exchange(stepRunning_, true)) StartRoutine(Run(type));
}

void PopupTutorial::CatchTouches(bool catches) {
    ObjTouchCatcher->SetActive(catches);
}

void PopupTutorial::LateUpdate() {
    const std::vector<TutorialNavigatorElement*>& elements = Tutorial().CurrentArrowTrackers;
    if (_arrowIndicators.Count() != std::ssize(elements)) _arrowIndicators.Resize(static_cast<int>(elements.size()));
    for (int i = 0; i < _arrowIndicators.Count(); ++i) UpdateArrow(_arrowIndicators[i], *elements[i]);
    ObjArrow->SetActive(typed_ && ObjTouchCatcher->ActiveSelf());
}

Routine PopupTutorial::Run(TYPE_NAVIGATOR type) {
    TutorialNavigatorElement* element = Tutorial().GetTutorialElement(type);
    if (!element) co_return Hide();

    co_await element->OnStart();
    co_await element->WaitUntil(*this);
    co_await element->OnFinish();
    stepRunning_ = false;
    Tutorial().MoveToNextTutorial();
}

void PopupTutorial::StartSpeech(const Zun::TutorialData& row) {
    UpdatePopup();
    ShowSpeech(true);
    KeepSpeechClearOf(PlaceHigh->WorldPosition().y);
    typed_ = false;
    TextSpeechMessage->SetText("");
    Tweens::Kill(TextSpeechMessage.Get());
    UtilityUI::DOText(*TextSpeechMessage, Zun::GetString(row.text), Zun::Define::Float("tuto_text_display_limit"))
        .OnComplete([this] { typed_ = true; });
}

void PopupTutorial::ShowSpeech(bool shown) {
    ObjGuide->SetActive(shown);
    ObjSpeechBubble->SetActive(shown);
}

void PopupTutorial::KeepSpeechClearOf(float arrowY) {
    const Vec2 high = PlaceHigh->WorldPosition();
    const Vec2 low = PlaceLow->WorldPosition();
    ObjSpeech->SetWorldPosition(std::abs(high.y - arrowY) > std::abs(low.y - arrowY) ? high : low);
}

void PopupTutorial::UpdateArrow(ArrowIndicator& arrow, const TutorialNavigatorElement& element) {
    if (!element.ShowsArrow()) return arrow.SetActive(false);

    const Vec2 target = element.Target->WorldRect().Center();
    if (element.IsInsideViewport()) {
        arrow.SetOffset(OFFSET_DEFAULT_TRACKING);
        arrow.SetArrowDirectionWith(Direction::Down);
        arrow.GetNode().SetWorldPosition(target + POSITION_OFFSET_DEFAULT_TRACKING);
    } else {
        const Rect viewport = element.Viewport->WorldRect();
        arrow.SetOffset(OFFSET_VIEWPORT_TRACKING);
        arrow.SetArrowDirectionWith(SideOf(viewport, target));
        arrow.GetNode().SetWorldPosition(GetArrowPositionFromViewport(viewport, target));
    }
    KeepSpeechClearOf(arrow.GetNode().WorldPosition().y);
    if (arrow.ActiveSelf()) return;
    arrow.SetActive(true);
    UpdatePopup();
}

void PopupTutorial::UpdatePopup() {
    // Opening it again puts it above the popups that have opened since.
    UIHelper::OpenUI<PopupTutorial>();
}
