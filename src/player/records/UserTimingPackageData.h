/*
 * Pairs a package index with the managed timer property for the offer's end.
 */
#pragma once

#include "framework/timers/ManagedTimerProperty.h"
#include "player/records/Records.h"

namespace Game::Model {

/// A time-limited offer.
struct UserTimingPackageData {
    int PackageIndex = 0;
    GorvaneHelpers::ManagedTimerProperty EndTimeSecondsProperty;
};

}  // namespace Game::Model
