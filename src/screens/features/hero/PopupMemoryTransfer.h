#pragma once

#include "framework/screens/UIBase.h"

/// The transfer of a hero's memories. The game does not offer it, so nothing opens this screen.
class PopupMemoryTransfer : public Zun::UIBase {};
