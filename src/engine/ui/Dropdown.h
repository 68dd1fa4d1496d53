#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Pressable.h"

class Label;

/// A choice among texts. A tap opens its descendant "Menu", filled with copies of "Option".
class Dropdown : public Pressable {
public:
    void Configure(const LayoutElement& element) override;

    /// Replaces the options, keeping the chosen index where there still is one.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }

    /// The index of the chosen option.
    int GetValue() const { return value_.Get(); }
    /// Clamps, and notifies when that changes the value.
    void SetValue(int index);
    void SetValueSilently(int index);
    /// Subscribing replays the value.
    const ReactiveProperty<int>& ValueProperty() const { return value_; }
    const Subject<int>& Changed() const { return value_.Changed(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTap() override;

    int Clamped(int index) const;
    void ShowCaption(int index);
    void Open();
    void AddRow(int index);

    std::vector<std::string> options_;
    ReactiveProperty<int> value_;
    std::vector<Handle<Node>> rows_;
    Ref<Label> caption_{this, "Caption"};
    Ref<Node> menu_{this, "Menu"};
    Ref<Control> outside_{this, "Outside"};
    Ref<Node> option_{this, "Option"};
};
