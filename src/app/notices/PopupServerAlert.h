#pragma once

#include "framework/popups/PopupAlert.h"

/// The server's notices: a duplicate login, maintenance, a ban. It is a screen of its own, so that no ordinary alert
/// replaces one.
class PopupServerAlert : public PopupAlert {};
