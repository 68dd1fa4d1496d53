/*
 * Draws the stamp as its base class does, then adds the row's localized caption.
 */
#include "screens/shop/attendance/CellAttendanceFirstEmphasis.h"

#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"

REGISTER_COMPONENT(CellAttendanceFirstEmphasis);

void CellAttendanceFirstEmphasis::DrawInfo(const Zun::AttendanceFirstData& row) {
    CellAttendanceFirst::DrawInfo(row);
    TextEmphasis->SetText(Zun::GetString(row.emphasis_desc));
}
