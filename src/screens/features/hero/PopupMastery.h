#pragma once

#include "framework/screens/UIBase.h"

/// Mastery of the hero. The game does not offer it, so nothing opens this screen.
class PopupMastery : public Zun::UIBase {};
