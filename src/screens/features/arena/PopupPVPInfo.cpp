/*
 * Registers the arena's help popup under its layout path.
 */
#include "screens/features/arena/PopupPVPInfo.h"

REGISTER_SCREEN(PopupPVPInfo, "UI/Popup/PopupPVPInfo");
