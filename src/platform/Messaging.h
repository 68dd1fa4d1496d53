#pragma once

#include <string>

#include "engine/reactive/Subject.h"

/// The push-message service. A platform that has one emits these; a desktop never does.
struct Messaging {
    Subject<> TokenReceived;
    /// With the sender.
    Subject<std::string> MessageReceived;
};
