/*
 * Sets a slider to a value and puts a marker at each threshold along it. `DrawInfo` sorts the
 * thresholds, grows the pool of markers through `AddItem`, then places each one with
 * `GetPositionBySliderValue`.
 */
#include "framework/arrangement/DynamicProgressBar.h"

#include <algorithm>

#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(DynamicProgressBar);

void DynamicProgressBar::Configure(const LayoutElement& element) {
    CellOffset = element.Vector("cellOffset");
}

void DynamicProgressBar::DrawInfo(std::span<int> conditionList, int minValue, int maxValue, int value,
                                  const DrawMarker& onDrawCallback) {
    std::ranges::sort(conditionList);
    // Relies on the sort above, which puts the highest threshold last. Only an exact match fills
    // the bar.
    const bool showsFull = IsFitCondition && !conditionList.empty() && value == conditionList.back();
    BarCount->SetWholeNumbers(true);
    BarCount->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    BarCount->SetValue(static_cast<float>(showsFull ? maxValue : value));

    const int count = static_cast<int>(conditionList.size());
    AddItem(count);
    // The marker positions are read from the bar's rectangle, so the layout has to be settled
    // first.
    Layouts::ArrangeNow(GetNode());
    for (int i = 0; i < std::ssize(_cellItemList); ++i) {
        Node& marker = *_cellItemList[i];
        if (i < count) {
            marker.SetLocalPosition(GetPositionBySliderValue(*BarCount, conditionList[i]) + CellOffset);
            if (onDrawCallback) onDrawCallback(marker, i, conditionList[i]);
        }
        // Markers left over from a longer list are hidden and kept for reuse.
        marker.SetActive(i < count);
    }
}

void DynamicProgressBar::AddItem(int count) {
    while (std::ssize(_cellItemList) < count)
        _cellItemList.emplace_back(&ObjCell->Clone(*ScrollList))->SetActive(false);
}

Vec2 DynamicProgressBar::GetPositionBySliderValue(const Slider& slider, int value) {
    const float range = slider.MaxValue() - slider.MinValue();
    // In a range of 0 to 200, a value of 50 gives 0.25. Values outside land on the nearer end, and
    // an empty range gives 0 rather than a division by zero.
    const float fraction =
        range > 0 ? std::clamp((static_cast<float>(value) - slider.MinValue()) / range, 0.f, 1.f) : 0;
    const Node& bar = slider.GetNode();
    return bar.LocalPosition() + Vec2{bar.LocalRect().min.x + bar.Size().x * fraction, 0};
}
