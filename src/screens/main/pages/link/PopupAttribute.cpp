/*
 * Registers the popup with its layout; it has no other logic.
 */
#include "screens/main/pages/link/PopupAttribute.h"

REGISTER_SCREEN(PopupAttribute, "UI/Popup/PopupAttribute");
