/*
 * Declares a list cell that keeps its own copy of a level row and leaves the response to a tap to
 * its owner.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/SummonTables.h"

class Button;
class CellItem;
class Label;

/// A summon level that carries a reward.
class CellSummonLvReward : public Component {
public:
    void DrawInfo(const Zun::SummonLevelData& row, bool reached, bool taken);
    // Must be set before the cell can be tapped, since the tap calls it without a check.
    void SetCallback(std::function<void(const Zun::SummonLevelData&)> callback) { _callback = std::move(callback); }

protected:
    void OnCreate() override;

private:
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Label> TextLevelInActive{this, "TextLevelInActive"};
    Ref<CellItem> Preview{this, "Preview"};
    Ref<Button> BtnActive{this, "BtnActive"};
    Ref<Node> ObjComplete{this, "ObjComplete"};
    Zun::SummonLevelData _summonLevelData;
    std::function<void(const Zun::SummonLevelData&)> _callback;
};
