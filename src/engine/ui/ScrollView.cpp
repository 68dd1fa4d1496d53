/*
 * Stores the scroll position only as the content's anchored position, which drag, wheel, glide and
 * jumps all change through SetOffset. A drag collects its distance during the frame, and
 * LateUpdate turns that into a speed. Once the drag has ended, Glide uses up the speed and springs
 * back any overshoot. The thumb is placed last, from the result.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/groups/LayoutPass.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 90;
/// Rates per second at which a glide slows, an overshoot springs back, and the speed of a drag is followed.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 20;
/// Past its end, the content follows the pointer only this closely.
constexpr float kOvershootGrip = 0.35f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kMinThumbLength = 40;
/// Keeps the thumb clear of rounded corners.
constexpr float kThumbMargin = 14;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Configure(const LayoutElement& element) {
    Control::Configure(element);
    axis_ = element.Choice<Axis>("direction", {{"vertical", Axis::Y}, {"horizontal", Axis::X}});
    Node& node = GetNode();
    for (Node* child : node.Children()) {
        if (child->Name() == "Thumb") thumb_ = child;
    }
    // Content() is child 0, so the thumb has to come after it.
    if (node.ChildCount() == 0 || thumb_ == &node.Child(0))
        Fail("{}: a scroll view needs a child to scroll", element.where);

    Node& content = Content();
    const float start = axis_ == Axis::Y ? 1 : 0;
    content.SetAnchors(WithAlong(content.AnchorMin(), axis_, start), WithAlong(content.AnchorMax(), axis_, start));
    content.SetPivot(WithAlong(content.Pivot(), axis_, start));
    SetOffset(0);
    auto& item = content.GetOrAddComponent<LayoutItem>();
    // LayoutPass::Fit resizes Fit nodes only, so Auto or Fill content would not grow with what it
    // holds. A fixed length is kept.
    if (item.RuleFor(axis_).mode != LayoutItem::Mode::Fixed) item.SetMode(axis_, LayoutItem::Mode::Fit);
}

void ScrollView::ScrollTo(const Node& target) {
    LayoutPass::Run(GetNode());
    const Vec2 toMiddle = GetNode().LocalRect().Center() - ToLocal(target.WorldRect().Center());
    SetOffset(std::clamp(Offset() + Onwards(toMiddle), 0.f, Range()));
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    if (dragged_ && seconds > 0) {
        // Moves the speed towards this frame's: 10 units in 0.02 s is 500, and from rest about 165
        // of it is taken on. A frame without movement counts as 0, so holding still before release
        // drains the glide.
        velocity_ = Lerp(std::exchange(draggedThisFrame_, 0) / seconds, velocity_, Decay(kSpeedTracking, seconds));
    } else if (!dragged_) {
        Glide(seconds);
    }
    ShowThumb();
}

void ScrollView::OnDisable() {
    // Left set, this would keep Glide from running once the view is enabled again.
    dragged_ = false;
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const Axis dominant = std::abs(direction.x) > std::abs(direction.y) ? Axis::X : Axis::Y;
    return dominant == axis_ && AcceptsInput();
}

void ScrollView::OnDrag(Vec2 point, Vec2 step) {
    dragged_ = true;
    const float wanted = Offset() + Onwards(ToLocal(point) - ToLocal(point - step));
    // Content that was already past its end stays where it is; only the new excess is resisted.
    const float free = std::clamp(wanted, std::min(0.f, Offset()), std::max(Range(), Offset()));
    // With a range of 500, a drag from 490 to a wanted 530 is free up to 500 and ends at 500 + 30
    // * 0.35 = 510.5.
    const float offset = Lerp(free, wanted, kOvershootGrip);
    draggedThisFrame_ += offset - Offset();
    SetOffset(offset);
}

bool ScrollView::OnWheel(float notches) {
    if (!AcceptsInput() || Range() <= 0) return false;
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.f, Range()));
    StopMovement();
    return true;
}

float ScrollView::Offset() const {
    return Onwards(Content().AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    // Scrolling onwards moves vertical content up (+y) but horizontal content left (-x).
    Content().SetAnchoredPosition(WithAlong(Content().AnchoredPosition(), axis_, axis_ == Axis::Y ? offset : -offset));
}

float ScrollView::Range() const {
    return std::max(0.f, Along(Content().Size() - GetNode().Size(), axis_));
}

float ScrollView::Progress() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::SetProgress(float progress) {
    LayoutPass::Run(GetNode());
    SetOffset(progress > 0 ? std::min(progress, 1.f) * Range() : 0);
    StopMovement();
}

// Runs even at zero speed, so content left past its end by a shrunken range also springs back. An
// overshoot of 100 is down to about 25 after 0.1 s.
void ScrollView::Glide(float seconds) {
    const float offset = Offset() + velocity_ * seconds;
    const float nearest = std::clamp(offset, 0.f, Range());
    const float overshoot = (offset - nearest) * Decay(kSpring, seconds);
    velocity_ *= Decay(overshoot == 0 ? kFriction : 2 * kSpring, seconds);
    if (std::abs(velocity_) < kRestSpeed) StopMovement();
    SetOffset(std::abs(overshoot) < kRestDistance ? nearest : nearest + overshoot);
    draggedThisFrame_ = 0;
}

void ScrollView::ShowThumb() {
    if (!thumb_) return;
    thumb_->SetActive(axis_ == Axis::Y && Range() > kRestDistance);
    if (!thumb_->ActiveSelf()) return;
    const float track = GetNode().Size().y - 2 * kThumbMargin;
    // A view of 428 over content of 856 has a track of 400 and a thumb of 200; at half way its top
    // is at 14 + 200 * 0.5 = 114. The range check above keeps the content's height from being zero
    // here.
    const float length = std::max(kMinThumbLength, track * GetNode().Size().y / Content().Size().y);
    const float top = kThumbMargin + (track - length) * std::clamp(Progress(), 0.f, 1.f);
    thumb_->SetSizeDelta({thumb_->SizeDelta().x, length});
    thumb_->SetAnchoredPosition({thumb_->AnchoredPosition().x, -top});
}
