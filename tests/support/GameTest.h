#pragma once

#include "support/GameHarness.h"
#include "support/HarnessTest.h"

/// The whole game against a real server. Most tests begin with `SignIn()`.
using GameTest = HarnessTest<GameHarness>;
