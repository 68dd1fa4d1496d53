#pragma once

#include "framework/screens/UIBase.h"

/// Explains the arena. It is all layout.
class PopupPVPInfo : public Zun::UIBase {};
