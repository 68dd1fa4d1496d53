#pragma once

#include <deque>

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "tables/rows/ItemTables.h"

class CellEquipment;
class CellEquipmentEvolution;
class Label;

/// Evolves every lesser piece of one kind, step by step, up to a piece that the player picks.
class PopupEquipmentEvolution : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `callback` runs when a chain of evolutions has ended.
    void Show(Config::TYPE_EQUIPMENT type, Action callback);

protected:
    void OnCreate() override;

private:
    struct Evolution {
        int idx;
        int count;
    };

    void DrawInfo();
    void DrawEquipmentEvolutionInfo();
    void CellCallback(CellEquipmentEvolution& cell);
    /// Fills the queue, and returns how many of `target` it makes.
    int PlanChain(const Zun::EquipmentData& target);
    void OnClick();
    void SendEquipmentEvolution();
    void EndChain();

    Ref<CellEquipment> CellEvolutionEquipment{this, "CellEvolutionEquipment"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnEvolution{this, "BtnEvolution"};
    Zun::CellList<CellEquipmentEvolution> _cellItemList{this, "CellItem"};

    std::deque<Evolution> _makeQueue;
    Config::TYPE_EQUIPMENT _type = Config::TYPE_EQUIPMENT::NONE;
    CellEquipmentEvolution* _selectCell = nullptr;
    /// The pieces of the kind, least first.
    std::vector<Zun::EquipmentData> _equipmentList;
    Action _callBackPageEquipmentDrawInfo;
};
