#pragma once

#include "engine/ui/Pressable.h"

class Button : public Pressable {
public:
    /// Taps while the button is interactable.
    const Subject<>& Clicked() const { return clicked_; }
    /// Short for subscribing to `Clicked`.
    Subscription OnClick(Owner owner, Action handler) const;
    /// Tells the subscribers of `Clicked`, as a tap would, but silently and even when not interactable.
    void Invoke() const { clicked_.Emit(); }
    void RemoveAllListeners() { clicked_ = {}; }

private:
    void OnTap() override;

    Subject<> clicked_;
};
