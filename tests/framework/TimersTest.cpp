/*
 * Checks the countdown helpers, calls put off to the next frame, and chains of steps that each
 * start the next one. Every test records what it hears in one list, so the order of the calls is
 * checked as well as their number.
 */
#include "framework/UtilHelper.h"
#include "framework/timers/ManagedTimerProperty.h"
#include "framework/timers/RxHelper.h"
#include "framework/timers/TimerHelper.h"
#include "support/SceneTest.h"

using namespace GorvaneHelpers;
using testing::ElementsAre;

namespace {

// Marks the finish callback in the list, with a number that no countdown or chain here reaches.
constexpr int kFinished = 99;

class TimersTest : public SceneTest {
protected:
    std::vector<int> heard;
    const std::function<void(int)> record = [this](int value) { heard.push_back(value); };
};

// The second Start must not add a second countdown. From 2 the list gets 1, and at the end the
// finish callback comes before the value 0. Values set while the timer is stopped, 2 and later 7,
// are not reported.
TEST_F(TimersTest, ACountdownFinishesOnceAndIsSilentWhileStopped) {
    ManagedTimerProperty timer;
    timer.Subscribe(Root(), record, [&] { record(kFinished); });
    timer.SetValue(2);
    timer.Start();
    timer.Start();
    Run(5);
    timer.SetValue(7);
    EXPECT_THAT(heard, ElementsAre(1, kFinished, 0));
}

TEST_F(TimersTest, APropertyIsCountedDownOnlyOnce) {
    const auto seconds = std::make_shared<ReactiveProperty<int>>(3);
    // Nothing is counting yet, so the subscription is inactive and reports no value.
    EXPECT_FALSE(TimerHelper::DisplayWith(Root(), seconds, record).IsActive());
    TimerHelper::ExecuteTimer(seconds);
    TimerHelper::ExecuteTimer(seconds);
    TimerHelper::DisplayWith(Root(), seconds, record);
    Run(2);
    EXPECT_THAT(heard, ElementsAre(3, 2, 1));
    Run(3);
    EXPECT_THAT(heard, ElementsAre(3, 2, 1, 0));
}

TEST_F(TimersTest, EachDeferredCallKeepsItsArguments) {
    const auto deferred = RxHelper::ToNextFrame(Root(), record);
    deferred(1);
    deferred(2);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

// Each step calls next twice, and the second call must do nothing, or later steps would run again.
// The chain of no steps does not call its finish callback, which leaves a single finish mark.
TEST_F(TimersTest, AChainAdvancesOncePerStepAndAnEmptyOneNeverFinishes) {
    const auto step = [&](int index, const Action& next) {
        record(index);
        next();
        next();
    };
    UtilHelper::AsyncForEach(0, step, [&] { record(kFinished); });
    UtilHelper::AsyncForEach(3, step, [&] { record(kFinished); });
    EXPECT_THAT(heard, ElementsAre(0, 1, 2, kFinished));
}

}  // namespace
