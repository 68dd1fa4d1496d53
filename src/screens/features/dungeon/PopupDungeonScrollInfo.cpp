/*
 * Registers the screen with its layout path and adds no behaviour.
 */
#include "screens/features/dungeon/PopupDungeonScrollInfo.h"

REGISTER_SCREEN(PopupDungeonScrollInfo, "UI/Popup/PopupDungeonScrollInfo");
