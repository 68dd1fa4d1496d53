/*
 * Passes the button's text unchanged to its one label.
 */
#include "framework/controls/BtnText_1.h"

#include "engine/text/Label.h"

REGISTER_COMPONENT(BtnText_1);

void BtnText_1::SetBtnText(std::string_view str) {
    TextDesc->SetText(str);
}
