#include "tutorial/PopupTutorial.h"

#include <optional>

#include "engine/host/InputEvents.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerRouter.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/popups/PopupToastMessage.h"
#include "framework/screens/ClearPlace.h"
#include "framework/screens/UIHelper.h"
#include "framework/screens/UISystem.h"
#include "tables/rows/Define.h"
#include "tutorial/ArrowIndicator.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(PopupTutorial, "UI/Popup/PopupTutorial");

namespace {

using Direction = ArrowIndicator::ArrowDirectionType;

constexpr Vec2 OFFSET_DEFAULT_TRACKING{0, 0};
constexpr Vec2 OFFSET_VIEWPORT_TRACKING{0, 60};
/// How far from the side of its target the tip of an arrow may stand, the first best: just outside, further out, or
/// on the target itself, off its words, where a crowded screen leaves no room around it.
constexpr float kArrowGaps[] = {4, 28, -36, -64};
/// A control that covers this much of the screen is a backdrop, or the shade that holds it while a request is out:
/// a press on it opens nothing.
constexpr float kBackdropShare = 0.9F;
/// While the speech covers something, how often it looks for room that has come free elsewhere.
constexpr int kFramesBetweenLooksForRoom = 8;
/// How large an arrow may be drawn, the first best: its own size, or small enough to stand on its target's picture, off
/// its words, where a crowded screen leaves no room around it, as above a bottom tab with the chat bar over it.
constexpr float kArrowScales[] = {1, 0.6F};
/// Where along a side of its target an arrow may stand, from one end to the other, the first best.
constexpr float kAlongSide[] = {0.5F, 0.25F, 0.75F, 0.1F, 0.9F};
/// How the speech may be drawn, the first best: its own size, then smaller, and narrower so that its words take more
/// lines. The growth and hero pages leave it only the strip of the battle between the side buttons and the quest bar.
/// Its letters never come under the smallest size that reads in every language on a small phone: 27 units at its
/// own size, 20 at the least.
constexpr PopupTutorial::SpeechForm kSpeechForms[] = {{1, 690},     {0.85F, 600}, {0.8F, 560},  {0.75F, 560},
                                                      {0.75F, 620}, {0.75F, 500}, {0.75F, 420}, {0.75F, 380}};

struct Side {
    Direction points;
    /// The side's ends, as fractions of the target's box.
    Vec2 from;
    Vec2 to;
    Vec2 outwards;
};

/// Above the target, pointing down, is where an arrow is looked for first.
constexpr Side kSides[] = {
    {Direction::Down, {0, 1}, {1, 1}, {0, 1}},
    {Direction::Up, {0, 0}, {1, 0}, {0, -1}},
    {Direction::Left, {1, 0}, {1, 1}, {1, 0}},
    {Direction::Right, {0, 0}, {0, 1}, {-1, 0}},
};

Vec2 PointOf(const Rect& box, Vec2 fraction) {
    return box.min + box.Size() * fraction;
}

ZunTutorialSystem& Tutorial() {
    return GameRoot::Instance().TutorialSystem();
}

/// The side of a list beyond which the target lies.
Direction SideOf(const Rect& viewport, Vec2 target) {
    if (target.y > viewport.max.y) return Direction::Up;
    if (target.y < viewport.min.y) return Direction::Down;
    return target.x > viewport.max.x ? Direction::Right : Direction::Left;
}

/// Whether a popup that does not hold the target lies over it, so that it cannot be tapped: one the player opened in
/// the middle of the step, say. An arrow pointing there would lie on that popup.
bool IsUnderAPopup(const Node& target) {
    const Control* hit = PointerRouter::ControlAt(target.WorldRect().Center());
    if (!hit || &hit->GetNode() == &target || hit->GetNode().IsInside(target)) return false;
    const auto* screen = hit->GetNode().GetComponentInParent<Zun::UIBase>();
    return screen && screen->UIType() == Zun::UIBaseType::Popup && !dynamic_cast<const PopupTutorial*>(screen) &&
           !dynamic_cast<const PopupToastMessage*>(screen) && !target.IsInside(screen->GetNode());
}

Vec2 GetArrowPositionFromViewport(const Rect& viewport, Vec2 target) {
    return {std::clamp(target.x, viewport.min.x, viewport.max.x), std::clamp(target.y, viewport.min.y, viewport.max.y)};
}

}  // namespace

void PopupTutorial::OnCreate() {
    UIBase::OnCreate();
    Tutorial().OnStartSpeech.Subscribe(this, [this](const Zun::TutorialData& row) { StartSpeech(row); });
    Tutorial().OnFinishSpeech.Subscribe(this, [this] { ShowSpeech(false); });
    InputEvents::Current().OnPointer.Subscribe(this, [this](const PointerEvent& event) {
        if (event.kind == PointerEvent::Kind::Down && !FollowsTheGuide(event.position)) pressedAside_ = true;
    });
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
    NoteOpenedPopups();
    ObjArrow->SetActive(typed_ && ObjTouchCatcher->ActiveSelf());
    if (ObjSpeechBubble->ActiveSelf() && Tutorial().SpeechKey(speaking_) != speechKey_) TypeSpeech();
    const std::vector<TutorialNavigatorElement*>& elements = Tutorial().CurrentArrowTrackers;
    if (_arrowIndicators.Count() != std::ssize(elements)) {
        _arrowIndicators.Resize(static_cast<int>(elements.size()));
        targetMarks_.Resize(static_cast<int>(elements.size()));
    }
    if (elements.empty() && !ObjSpeechBubble->ActiveSelf()) return;

    StayOnTop();
    // What opened or changed in this frame is laid out only after it: the speech and the arrows keep clear of it now,
    // not a frame late.
    Layouts::ArrangeNow(GetNode());
    ClearPlace beneath = ClearPlace::Beneath(GetNode());
    ClearPlace besideTargets = beneath;
    KeepArrowsOffPopups(besideTargets, elements);
    for (int i = 0; i < _arrowIndicators.Count(); ++i) {
        UpdateArrow(_arrowIndicators[i], *elements[i], besideTargets);
        MarkTarget(targetMarks_[i], _arrowIndicators[i], *elements[i]);
    }
    if (!ObjSpeechBubble->ActiveSelf()) return;
    for (int i = 0; i < _arrowIndicators.Count(); ++i) {
        if (!_arrowIndicators[i].ActiveSelf()) continue;
        beneath.Add(_arrowIndicators[i].PictureBox());
        beneath.Add(elements[i]->Target->WorldRect());
    }
    KeepSpeechOffToasts(beneath);
    PlaceSpeech(beneath);
}

void PopupTutorial::StayOnTop() {
    const Zun::UIBase* top = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
    if (top && top != this && top->IsShown() && top->GetCanvas().SortingOrder() >= GetCanvas().SortingOrder())
        UpdatePopup();
}

void PopupTutorial::KeepSpeechOffToasts(ClearPlace& place) const {
    for (const Zun::UIBase* popup : GameRoot::Instance().UISystem().GetOpenPopups()) {
        const auto* toast = dynamic_cast<const PopupToastMessage*>(popup);
        if (toast && toast->IsShown()) place.Add(toast->Box());
    }
}

void PopupTutorial::NoteOpenedPopups() {
    for (const Zun::UIBase* popup : GameRoot::Instance().UISystem().GetOpenPopups()) {
        if (popup == this || std::ranges::find(popupsOfStep_, popup) != popupsOfStep_.end()) continue;
        popupsOfStep_.push_back(popup);
        if (tappedAside_) popupsAside_.push_back(popup);
    }
    // The next step starts afresh, so the tap that ends a step counts for nothing.
    if (std::exchange(pressedAside_, false)) tappedAside_ = true;
}

bool PopupTutorial::FollowsTheGuide(Vec2 point) const {
    const Control* hit = PointerRouter::ControlAt(point);
    if (!hit) return true;
    const Node& node = hit->GetNode();
    const Vec2 size = node.WorldRect().Size();
    const bool isBackdrop = size.x * size.y >= kBackdropShare * kDesignSize.x * kDesignSize.y;
    return isBackdrop || node.IsInside(GetNode()) || Tutorial().IsATarget(node);
}

bool PopupTutorial::IsOpenedAside(const Zun::UIBase& popup) const {
    return std::ranges::find(popupsAside_, &popup) != popupsAside_.end();
}

void PopupTutorial::KeepArrowsOffPopups(ClearPlace& place,
                                        const std::vector<TutorialNavigatorElement*>& elements) const {
    const auto holdsTarget = [&](const Node& screen) {
        return std::ranges::any_of(elements, [&](const TutorialNavigatorElement* element) {
            return element->Target && element->ShowsArrow() && element->Target->IsInside(screen);
        });
    };
    for (const Zun::UIBase* popup : GameRoot::Instance().UISystem().GetOpenPopups()) {
        if (popup == this || !popup->IsShown() || dynamic_cast<const PopupToastMessage*>(popup)) continue;
        const Node* window = popup->GetNode().Find("Window");
        if (window && window->ActiveInHierarchy() && !holdsTarget(popup->GetNode())) place.Add(window->WorldRect());
    }
}

Routine PopupTutorial::Run(TYPE_NAVIGATOR type) {
    TutorialNavigatorElement* element = Tutorial().GetTutorialElement(type);
    if (!element) co_return Hide();
    const std::vector<Zun::UIBase*>& open = GameRoot::Instance().UISystem().GetOpenPopups();
    popupsOfStep_.assign(open.begin(), open.end());
    popupsAside_.clear();
    tappedAside_ = false;
    pressedAside_ = false;

    co_await element->OnStart();
    co_await element->WaitUntil(*this);
    co_await element->OnFinish();
    stepRunning_ = false;
    Tutorial().MoveToNextTutorial();
}

void PopupTutorial::StartSpeech(const Zun::TutorialData& row) {
    UpdatePopup();
    ShowSpeech(true);
    TakeSpeechForm(kSpeechForms[0]);
    ObjSpeech->SetWorldPosition(ObjSpeechPlace->WorldPosition());
    speechPlace_.Reset();
    speaking_ = row;
    TypeSpeech();
}

void PopupTutorial::TypeSpeech() {
    speechKey_ = Tutorial().SpeechKey(speaking_);
    typed_ = false;
    Tweens::Kill(TextSpeechMessage.Get());
    // The bubble takes the size of all its words before the first is typed, so that the speech finds its place for
    // them at once rather than moving as they come.
    const std::string words = Zun::GetString(speechKey_);
    TextSpeechMessage->SetText(words);
    TextSpeechMessage->SetVisibleCharacters(0);
    UtilityUI::DOText(*TextSpeechMessage, words, Zun::Define::Float("tuto_text_display_limit")).OnComplete([this] {
        typed_ = true;
    });
}

void PopupTutorial::ShowSpeech(bool shown) {
    ObjGuide->SetActive(shown);
    ObjSpeechBubble->SetActive(shown);
}

Rect PopupTutorial::SpeechBox() const {
    const Rect guide = ObjGuide->WorldRect();
    return ObjSpeechBubble->WorldRect().Including(guide.min).Including(guide.max);
}

void PopupTutorial::TakeSpeechForm(const SpeechForm& form) {
    speechForm_ = &form;
    ObjSpeech->SetScale(form.scale);
    ObjSpeech->SetSize({form.width, ObjSpeech->Size().y});
    Layouts::ArrangeNow(*ObjSpeech);
}

void PopupTutorial::PlaceSpeech(const ClearPlace& place) {
    // The speech stays where it is while the player reads it, unless what it covers there grows, or room has come
    // free for it elsewhere: a page or a menu has closed, say.
    if (speechPlace_.Stays(place, SpeechBox())) {
        if (speechPlace_.Covered() > 0 && ++framesCovering_ % kFramesBetweenLooksForRoom == 0) MoveIntoRoom(place);
        return;
    }
    // A toast or a popup has come: the speech looks for room at the size it has first, and only then at every size.
    const SpeechFit moved = FitSpeech(place, speechForm_ ? *speechForm_ : kSpeechForms[0]);
    const SpeechFit best = moved.covered == 0 ? moved : BestSpeechFit(place);
    TakeSpeechForm(*best.form);
    ObjSpeech->SetWorldPosition(best.position);
    speechPlace_.Settle(best.covered);
}

void PopupTutorial::MoveIntoRoom(const ClearPlace& place) {
    const SpeechForm& form = *speechForm_;
    const Vec2 position = ObjSpeech->WorldPosition();
    const SpeechFit best = BestSpeechFit(place);
    if (best.covered > 0) {
        TakeSpeechForm(form);
        ObjSpeech->SetWorldPosition(position);
        return;
    }
    TakeSpeechForm(*best.form);
    ObjSpeech->SetWorldPosition(best.position);
    speechPlace_.Settle(0);
}

PopupTutorial::SpeechFit PopupTutorial::FitSpeech(const ClearPlace& place, const SpeechForm& form) {
    TakeSpeechForm(form);
    const Rect shown = SpeechBox();
    const Vec2 fromCentre = ObjSpeech->WorldPosition() - shown.Center();
    const Vec2 centre = place.Nearest(ObjSpeechPlace->WorldPosition() - fromCentre, shown.Size());
    return {&form, centre + fromCentre, place.Covered(ClearPlace::BoxAt(centre, shown.Size()))};
}

PopupTutorial::SpeechFit PopupTutorial::BestSpeechFit(const ClearPlace& place) {
    std::optional<SpeechFit> best;
    for (const SpeechForm& form : kSpeechForms) {
        const SpeechFit fit = FitSpeech(place, form);
        if (!best || fit.covered < best->covered) best = fit;
        if (fit.covered == 0) break;
    }
    return *best;
}

void PopupTutorial::UpdateArrow(ArrowIndicator& arrow, const TutorialNavigatorElement& element,
                                const ClearPlace& beneath) {
    if (!element.ShowsArrow() || IsUnderAPopup(*element.Target)) return arrow.SetActive(false);

    if (element.IsInsideViewport()) {
        arrow.SetOffset(OFFSET_DEFAULT_TRACKING);
        PointBeside(arrow, *element.Target, beneath);
    } else {
        const Vec2 target = element.Target->WorldRect().Center();
        const Rect viewport = element.Viewport->WorldRect();
        arrow.SetOffset(OFFSET_VIEWPORT_TRACKING);
        arrow.GetNode().SetScale(1);
        arrow.SetArrowDirectionWith(SideOf(viewport, target));
        arrow.GetNode().SetWorldPosition(GetArrowPositionFromViewport(viewport, target));
    }
    if (arrow.ActiveSelf()) return;
    arrow.SetActive(true);
    UpdatePopup();
}

void PopupTutorial::MarkTarget(Watched& mark, const ArrowIndicator& arrow, const TutorialNavigatorElement& element) {
    mark.SetActive(arrow.ActiveSelf() && element.IsInsideViewport());
    if (!mark.ActiveSelf()) return;
    const Rect target = element.Target->WorldRect();
    mark.GetNode().SetSize(target.Size());
    mark.GetNode().SetWorldPosition(target.Center());
}

void PopupTutorial::PointBeside(ArrowIndicator& arrow, const Node& target, ClearPlace place) {
    place.Forget(target);
    place.WatchControls();
    // The arrow may lie on its target's picture, but the player reads its words: a cost, a count.
    for (const Label* label : target.GetComponentsInChildren<Label>()) {
        if (label->IsEnabled() && label->ActiveInHierarchy() && !label->PlainText().empty())
            place.Add(label->GetNode().WorldTransform().Apply(label->LetterBox()));
    }
    const Rect box = target.WorldRect();
    struct Stand {
        const Side* side;
        float along;
        float gap;
        float scale;
    };
    const auto standAt = [&](const Stand& stand) {
        arrow.GetNode().SetScale(stand.scale);
        arrow.SetArrowDirectionWith(stand.side->points);
        const Vec2 from = PointOf(box, stand.side->from);
        const Vec2 edge = from + (PointOf(box, stand.side->to) - from) * stand.along;
        arrow.GetNode().SetWorldPosition(edge + stand.side->outwards * stand.gap);
    };
    std::optional<Stand> best;
    float least = std::numeric_limits<float>::max();
    for (const float scale : kArrowScales) {
        for (const float gap : kArrowGaps) {
            for (const Side& side : kSides) {
                for (const float along : kAlongSide) {
                    const Stand stand{&side, along, gap, scale};
                    standAt(stand);
                    const float covered = place.Covered(arrow.PictureBox(), least);
                    if (covered < least) std::tie(best, least) = std::pair{stand, covered};
                    if (least == 0) return;
                }
            }
        }
    }
    standAt(*best);
}

void PopupTutorial::UpdatePopup() {
    const Zun::UIBase* top = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
    if (top && top != this && top->IsShown() && IsOpenedAside(*top)) return;
    // Opening it again puts it above the popups that have opened since.
    UIHelper::OpenUI<PopupTutorial>();
}
