/*
 * Writes a line of text from a table row and a count, and keeps both on the cell, because the
 * listener is handed nothing but the cell and reads the choice from there.
 */
#include "screens/main/pages/equipment/CellEquipmentEvolution.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"

REGISTER_COMPONENT(CellEquipmentEvolution);

void CellEquipmentEvolution::OnCreate() {
    GetComponent<Button>()->OnClick(this, [this] {
        // A copy, because the listener may draw this cell with another one.
        if (const Listener listener = _clickListener) listener(*this);
    });
}

void CellEquipmentEvolution::DrawInfo(const Zun::EquipmentData& data, int count, Listener clickListener) {
    InfoEquipmentData = data;
    MakeCount = count;
    // Replaced at each draw, so a cell that is used again does not call its earlier listener.
    _clickListener = std::move(clickListener);
    const std::string grade = Zun::GetString(Format("common_grade{0}", data.grade1));
    TextInfo->SetText(Format(Zun::GetString("common_equip_evolution_count"), grade, data.grade2, count));
}
