/*
 * Registers the popup with its layout path and adds no behaviour.
 */
#include "screens/features/dungeon/PopupDungeonEquipInfo.h"

REGISTER_SCREEN(PopupDungeonEquipInfo, "UI/Popup/PopupDungeonEquipInfo");
