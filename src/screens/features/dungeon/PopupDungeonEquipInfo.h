#pragma once

#include "framework/screens/UIBase.h"

/// Explains the equipment dungeon. It is all layout.
class PopupDungeonEquipInfo : public Zun::UIBase {};
