/*
 * Checks that the game's clock starts from the Date header of the time service and falls back on
 * the device clock when that header cannot be used. A loopback server plays the service, and the
 * device is a fake clock nine hours ahead of UTC.
 */
#include "framework/TimeSystem.h"

#include "engine/core/WallClock.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

class TimeSystemTest : public SceneTest {
protected:
    /// Returns the game's time at the start of the app.
    DateTime ReadClock(LoopbackServer::Reply reply) {
        Settings::Current().serverUrl = server.Url();
        server.Script("/time/utc/timestamp", {std::move(reply)});
        bool done = false;
        Routine::Start(*scene, TimeSystem::GetUTCTime([&] { done = true; }));
        server.RunUntil([&] { return done; });
        // Takes off the time the app has already run, so the wait for the reply does not shift the
        // result.
        return TimeSystem::GetCurTime().AddSeconds(-Time::Now());
    }

    LoopbackServer server;
    DateTime deviceUtc{2030, 1, 1};
    // Reads deviceUtc anew at each call, so a test can move the device's clock by changing that
    // field.
    WallClock device{[this] { return deviceUtc; }, TimeSpan::FromHours(9)};
};

TEST_F(TimeSystemTest, RunsOnFromTheServicesDateWhateverTheDeviceSays) {
    const DateTime start(1994, 11, 15, 17, 12, 31);
    // 08:12:31 GMT plus nine hours is 17:12:31.
    EXPECT_EQ(ReadClock({.headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}}}), start);
    deviceUtc = deviceUtc.AddDays(1);
    scene->Step(10.5 - Time::Now());
    EXPECT_EQ(TimeSystem::GetCurTime(), start.AddSeconds(10.5));
}

TEST_F(TimeSystemTest, FallsBackOnTheDevice) {
    const DateTime deviceLocal(2030, 1, 1, 9);
    EXPECT_EQ(ReadClock({.delivery = LoopbackServer::Reply::Delivery::Never}), deviceLocal);
    EXPECT_EQ(ReadClock({.headers = {{"Date", "yesterday"}}}), deviceLocal);
    // The date is readable here, but a failed reply does not count.
    EXPECT_EQ(ReadClock({.status = 500, .headers = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}}}), deviceLocal);
}
