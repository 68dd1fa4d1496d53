/*
 * Passes taps on the button to the listener, if one is set.
 */
#include "screens/features/dungeon/CellDungeon.h"

#include "engine/ui/Button.h"

REGISTER_COMPONENT(CellDungeon);

void CellDungeon::OnCreate() {
    BtnCell->OnClick(this, [this] {
        if (_clickListener) _clickListener(*this);
    });
}
