#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/ItemTables.h"

class Label;

/// A line to choose in the evolution popup: so many pieces of one grade and step.
class CellEquipmentEvolution : public Component {
public:
    using Listener = std::function<void(CellEquipmentEvolution&)>;

    void DrawInfo(const Zun::EquipmentData& data, int count, Listener clickListener);
    void ShowSelect(bool isShow) { ImgSelect->SetActive(isShow); }

    Zun::EquipmentData InfoEquipmentData;
    int MakeCount = 0;

protected:
    void OnCreate() override;

private:
    Ref<Node> ImgSelect{this, "ImgSelect"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Listener _clickListener;
};
