#pragma once

#include <gtest/gtest.h>

#include "support/Harness.h"

/// A fixture that is a harness, so that a test calls `Step`, `Tap` and the rest directly.
template <class SomeHarness>
class HarnessTest : public testing::Test, public SomeHarness {
protected:
    void TearDown() override { this->Finish(); }
};

using EngineTest = HarnessTest<Harness>;
