#pragma once

#include "framework/screens/UIBase.h"

/// Explains which element beats which. Its layout holds all of it.
class PopupAttribute : public Zun::UIBase {};
