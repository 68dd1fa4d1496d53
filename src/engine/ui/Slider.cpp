/*
 * Turns pointer positions into a value and the value into anchors. A press or drag becomes a
 * fraction of the track, SetFraction maps it onto the range, and SetValue constrains, shows and
 * then publishes it. Configure takes the silent path, so loading a layout notifies nobody.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Slider);

void Slider::Configure(const LayoutElement& element) {
    Control::Configure(element);
    fill_ = GetNode().Find(element.String("fillName", "Fill"));
    knob_ = GetNode().Find("Knob");
    min_ = element.Float("min", min_);
    max_ = element.Float("max", max_);
    wholeNumbers_ = element.Bool("whole");
    SetValueSilently(element.Float("value", min_));
}

void Slider::SetValue(float value) {
    // Shown before it is published, so subscribers find the fill and knob already in place.
    Show(Constrained(value));
    value_.Set(Constrained(value));
}

void Slider::SetValueSilently(float value) {
    Show(Constrained(value));
    value_.SetSilently(Constrained(value));
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Puts the old value through the new limits; even if it survives unchanged, its place in the
    // range has to be shown again.
    SetValue(GetValue());
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    SetValue(GetValue());
}

float Slider::Fraction() const {
    return FractionOf(GetValue());
}

void Slider::OnPress(Vec2 point) {
    OnDrag(point, {});
}

void Slider::OnDrag(Vec2 point, Vec2) {
    if (AcceptsInput()) SetFraction(FractionAt(point));
}

float Slider::FractionAt(Vec2 point) const {
    const Rect track = (knob_ ? *knob_->Parent() : GetNode()).WorldRect();
    // May lie outside 0 to 1; Constrained limits the resulting value later.
    return track.Width() > 0 ? (point.x - track.min.x) / track.Width() : 0;
}

float Slider::Constrained(float value) const {
    // NaN fails the comparison and so becomes the minimum.
    const float clamped = value > min_ ? std::max(min_, std::min(value, max_)) : min_;
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

float Slider::FractionOf(float value) const {
    const float fraction = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
    return fraction > 0 ? std::min(fraction, 1.f) : 0;
}

void Slider::Show(float value) {
    const float fraction = FractionOf(value);
    if (fill_) fill_->SetAnchors(fill_->AnchorMin(), {fraction, fill_->AnchorMax().y});
    if (knob_) knob_->SetAnchors({fraction, knob_->AnchorMin().y}, {fraction, knob_->AnchorMax().y});
}
