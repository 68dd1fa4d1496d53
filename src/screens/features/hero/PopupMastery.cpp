/*
 * Registers the screen under its UI path and adds no behaviour.
 */
#include "screens/features/hero/PopupMastery.h"

REGISTER_SCREEN(PopupMastery, "UI/Popup/PopupMastery");
