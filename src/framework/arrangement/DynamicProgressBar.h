#pragma once

#include <span>

#include "engine/scene/Component.h"

class Slider;

/// A progress bar with a marker, cloned from "ObjCell", over each of its thresholds.
class DynamicProgressBar : public Component {
public:
    using DrawMarker = std::function<void(Node& marker, int index, int condition)>;

    void Configure(const LayoutElement& element) override;

    /// Sorts `conditionList` in place.
    void DrawInfo(std::span<int> conditionList, int minValue, int maxValue, int value,
                  const DrawMarker& onDrawCallback = nullptr);
    /// Makes hidden markers until there are `count`.
    void AddItem(int count);
    /// In the space of the slider's parent.
    static Vec2 GetPositionBySliderValue(const Slider& slider, int value);

    /// Shows the bar full when the value is the highest threshold.
    bool IsFitCondition = false;

private:
    Ref<Slider> BarCount{this, "BarCount"};
    Ref<Node> ScrollList{this, "ScrollList"};
    Ref<Node> ObjCell{this, "ObjCell"};
    Vec2 CellOffset;
    std::vector<Handle<Node>> _cellItemList;
};
