#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Pressable.h"

class ToggleGroup;

/// Shows its child "On" or its child "Off". It belongs to the nearest `ToggleGroup` above it, unless it says
/// `grouped="false"`.
class Toggle : public Pressable {
public:
    void Configure(const LayoutElement& element) override;

    /// Subscribing replays the state; `IsOn().Get()` reads it.
    const ReactiveProperty<bool>& IsOn() const { return isOn_; }
    /// Changes only, whether made by a tap or by code.
    const Subject<bool>& Changed() const { return isOn_.Changed(); }

    /// Switching on first switches off the rest of the group. A group's only lit toggle stays on, unless the group
    /// allows none.
    void SetIsOn(bool on);
    /// The same, without telling the subscribers of this toggle or of those that go off.
    void SetIsOnSilently(bool on);

private:
    void OnTap() override;
    void Set(bool on, bool notifies);
    void Store(bool on, bool notifies);
    ToggleGroup* Group() const;
    std::vector<Toggle*> LitRivals() const;

    ReactiveProperty<bool> isOn_;
    bool grouped_ = true;
    Handle<Node> onLook_;
    Handle<Node> offLook_;
};

/// Lets at most one of the toggles below its node be on.
class ToggleGroup : public Component {
public:
    void Configure(const LayoutElement& element) override;

    bool AllowsNone() const { return allowsNone_; }

private:
    bool allowsNone_ = false;
};
