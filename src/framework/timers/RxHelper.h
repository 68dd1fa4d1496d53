#pragma once

#include "engine/reactive/Timer.h"

namespace GorvaneHelpers::RxHelper {

/// Returns a callback that passes each of its calls on to `callback` at the end of the next frame.
template <class... Args>
std::function<void(Args...)> ToNextFrame(Owner owner, std::function<void(Args...)> callback) {
    return [owner = std::move(owner), callback = std::move(callback)](Args... args) {
        if (callback) Timer::EndOfNextFrame(owner, [callback, args...] { callback(args...); });
    };
}

}  // namespace GorvaneHelpers::RxHelper
