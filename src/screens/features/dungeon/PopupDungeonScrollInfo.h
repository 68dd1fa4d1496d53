#pragma once

#include "framework/screens/UIBase.h"

/// Explains the defense dungeon. It is all layout.
class PopupDungeonScrollInfo : public Zun::UIBase {};
