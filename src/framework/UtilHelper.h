#pragma once

#include "engine/reactive/Subscription.h"

namespace GorvaneHelpers::UtilHelper {

/// Gets the step's index and the continuation that starts the next step. A continuation acts once.
using AsyncStep = std::function<void(int, Action)>;

/// Runs `spinCount` steps, each when the one before calls its continuation, and then `OnFinish`.
/// With no steps nothing is called, not even `OnFinish`.
void AsyncForEach(int spinCount, AsyncStep OnAction, Action OnFinish);

template <class T>
T Chain(T value, const std::type_identity_t<std::function<void(T&)>>& call) {
    if (call) call(value);
    return value;
}

}  // namespace GorvaneHelpers::UtilHelper
