#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Control.h"

/// A number in a range, shown by stretching its descendant "Fill" and moving its "Knob" across their parents.
/// One that is not hittable is a progress bar.
class Slider : public Control {
public:
    void Configure(const LayoutElement& element) override;

    float GetValue() const { return value_.Get(); }
    /// Clamps, and notifies at once when that changes the value. NaN gives the minimum.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// Subscribing replays the value.
    const ReactiveProperty<float>& ValueProperty() const { return value_; }
    const Subject<float>& Changed() const { return value_.Changed(); }

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    /// The value's place in the range, from 0 to 1.
    float Fraction() const;

protected:
    void OnPress(Vec2 point) override;
    bool TakesDrag(Vec2) const override { return AcceptsInput(); }
    void OnDrag(Vec2 point, Vec2 step) override;

    /// Where `point` lies along the track: 0 at its start and 1 at its end.
    float FractionAt(Vec2 point) const;
    void SetFraction(float fraction) { SetValue(Lerp(min_, max_, fraction)); }

private:
    float Constrained(float value) const;
    void Show(float value);
    float FractionOf(float value) const;

    ReactiveProperty<float> value_;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Handle<Node> fill_;
    Handle<Node> knob_;
};
