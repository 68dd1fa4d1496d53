/*
 * Registers the screen under its UI path and adds no behaviour.
 */
#include "screens/features/hero/PopupMemoryTransfer.h"

REGISTER_SCREEN(PopupMemoryTransfer, "UI/Popup/PopupMemoryTransfer");
