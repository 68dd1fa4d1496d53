/*
 * Puts the caller's title and text into the popup's two labels.
 */
#include "screens/shop/trade/PopupEventInfo.h"

#include "engine/text/Label.h"

REGISTER_SCREEN(PopupEventInfo, "UI/Popup/PopupEventInfo");

void PopupEventInfo::Show(const std::string& title, const std::string& desc) {
    TextTitle->SetText(title);
    TextDesc->SetText(desc);
}
