/*
 * Registers the server notice screen, whose behaviour comes from PopupAlert unchanged.
 */
#include "app/notices/PopupServerAlert.h"

REGISTER_SCREEN(PopupServerAlert, "UI/Popup/PopupServerAlert");
