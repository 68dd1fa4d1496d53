/*
 * Checks properties, subjects, collections and timers mostly by having handlers append to one
 * shared list, so that a test compares the whole sequence and a missing, repeated or misplaced
 * notification fails it. Subscriptions and timers are tied to one lifetime, and renewing it ends
 * those made so far.
 */
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Timer.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

class ReactiveTest : public SceneTest {
protected:
    auto Recorder() {
        return [this](int value) { heard.push_back(value); };
    }

    Lifetime owner;
    std::vector<int> heard;
};

TEST_F(ReactiveTest, APropertyReplaysThenReportsOnlyChanges) {
    ReactiveProperty<int> property(1);
    property.Subscribe(owner, Recorder());
    property.Set(1);
    property.Set(2);
    property.SetAndNotify(2);
    property.SetSilently(3);
    owner.Renew();
    property.Set(4);
    // The 1 is the replay on subscribing and the first 2 a change; the second 2 is forced although
    // the value is equal. Set(4) comes after the renewal, so it goes unheard.
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(ReactiveTest, NobodyIsLeftWithAStaleValueAfterAWriteFromInside) {
    ReactiveProperty<int> property;
    // Writes again while the 99 is being announced; the recorder, subscribed later, must hear the
    // capped 10 and not the outdated 99.
    property.Subscribe(owner, [&](int value) { property.Set(std::min(value, 10)); });
    property.Changed().Subscribe(owner, Recorder());
    property.Set(99);
    EXPECT_THAT(heard, ElementsAre(10));
}

TEST_F(ReactiveTest, DispatchSurvivesWhatHandlersDo) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription disposed;
    subject->Subscribe(owner, [&] {
        disposed.Dispose();
        subject->Subscribe(owner, Recorder());
        subject.reset();
        Fail("oops");
    });
    disposed = subject->Subscribe(owner, Recorder());
    subject->Subscribe(owner, Recorder());
    subject->Emit(7);
    // Only the last recorder hears the 7: the one before it was disposed of, and the one added
    // inside the handler came too late for this emission.
    EXPECT_THAT(heard, ElementsAre(7));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(ReactiveTest, ACollectionAnnouncesChangesAfterMakingThem) {
    ReactiveCollection<int> list;
    // A 0 from either of these two handlers would mean that the event came before the list
    // changed.
    list.Added().Subscribe(owner, [&](int item) { heard.push_back(list.Contains(item) ? item : 0); });
    list.Removed().Subscribe(owner, [&](int item) { heard.push_back(list.Contains(item) ? 0 : -item); });
    list.CountChanged().Subscribe(owner, Recorder());
    list.Add(50);
    list.Add(60);
    list.Remove(50);
    list.Clear();
    list.Clear();
    EXPECT_THAT(heard, ElementsAre(50, 1, 60, 2, -50, 1, 0));
}

TEST_F(ReactiveTest, AnIntervalNeitherDriftsNorCatchesUp) {
    int ticks = 0;
    Timer::Every(owner, 0.05, [&] { ++ticks; });
    Run(10);
    EXPECT_EQ(ticks, 200);
    scene->Step(60);
    Frames(2);
    // The 60 second step spans 1200 intervals, yet adds a single tick.
    EXPECT_EQ(ticks, 201);
}

TEST_F(ReactiveTest, AZeroDelayWaitsForTheNextFrame) {
    Timer::WithNextLoads(owner, [&] { Timer::After(owner, 0, [&] { heard.push_back(Time::Frame()); }); });
    Frames(3);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
