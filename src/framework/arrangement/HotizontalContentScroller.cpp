/*
 * Sets up a row and its clone as scroller units, which then move themselves. `InitalizeSettings`
 * measures the row, collects the units, and calls `ApplySettings` before `MoveContiniously`.
 */
#include "framework/arrangement/HotizontalContentScroller.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(HotizontalContentScroller);

void HotizontalContentScroller::Configure(const LayoutElement& element) {
    using enum TYPE_MOVE_DIRECTION;
    InitalizeOnStart = element.Bool("initializeOnStart", InitalizeOnStart);
    Speed = element.Float("speed", Speed);
    Direction = element.Choice<TYPE_MOVE_DIRECTION>("direction", {{"left", LEFT}, {"right", RIGHT}});
}

void HotizontalContentScroller::OnStart() {
    if (InitalizeOnStart) InitalizeSettings();
}

void HotizontalContentScroller::InitalizeSettings() {
    Node& row = MyLayoutUnit->GetNode();
    if (row.ChildCount() == 0 || !_MyLayoutUnits.empty()) return;

    // The first child stands as far from the row's start as the last does from its end.
    Layouts::ArrangeNow(row);
    // With the first child at 50 and the last at 950, the distance is 1000.
    ScrollStartPosX = row.Child(0).AnchoredPosition().x + row.Child(row.ChildCount() - 1).AnchoredPosition().x;

    // The original row is the first unit, so the loop makes one clone.
    _MyLayoutUnits.emplace_back(MyLayoutUnit.Get());
    while (std::ssize(_MyLayoutUnits) < ScrollerCount)
        _MyLayoutUnits.emplace_back(&Instantiate(*MyLayoutUnit, GetNode()));
    ApplySettings();
    MoveContiniously();
}

void HotizontalContentScroller::ApplySettings() {
    for (int i = 0; i < std::ssize(_MyLayoutUnits); ++i) AdjustUnit(*_MyLayoutUnits[i], i);
}

void HotizontalContentScroller::AdjustUnit(HorizontalContentScrollerUnit& unit, int index) const {
    const auto heading = static_cast<float>(Direction);
    unit.VelocityX = Speed * heading;
    // Moving left over a distance of 1000, both units start at 1000 and end at -1000. Unit 0 is
    // placed at 0 and unit 1 at 1000, so they stay one distance apart.
    unit.StartPointX = -heading * ScrollStartPosX;
    unit.EndPointX = heading * ScrollStartPosX;
    unit.GetNode().SetLocalPosition({unit.StartPointX * static_cast<float>(index), unit.GetNode().LocalPosition().y});
    unit.SetActive(true);
}

void HotizontalContentScroller::MoveContiniously() {
    // `OnEnable` can come here before setup, when the list is empty and nothing happens. Later it
    // restarts units that were stopped by being disabled.
    for (const auto& unit : _MyLayoutUnits) unit->Move();
}
