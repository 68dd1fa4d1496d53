#include "engine/host/MainLoop.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/host/Application.h"
#include "engine/host/SystemEvents.h"
#include "engine/host/Window.h"
#include "engine/net/HttpClient.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kQuitGrace(3);
/// A queue of requests may take a few frames to go from one to the next.
constexpr int kQuietFramesBeforeExit = 5;

/// Unlike `Clock`, it goes on while the machine sleeps, so the game wakes at the right time of day.
double SecondsSinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration<double>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

/// Steps the scene by the time that has really passed, no more often than the target frame rate.
class FramePacer {
public:
    void Step() {
        const int rate = std::max(Application::Current().targetFrameRate, 1);
        const double now = SecondsSinceBoot();
        Scene::Current().Step(now - std::exchange(last_, now));
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    double last_ = SecondsSinceBoot();
    Clock::time_point due_ = Clock::now();
};

void FinishRequests(FramePacer& pacer) {
    const Clock::time_point deadline = Clock::now() + kQuitGrace;
    for (int quietFrames = 0; quietFrames < kQuietFramesBeforeExit && Clock::now() < deadline;) {
        pacer.Step();
        quietFrames = HttpClient::Current().InFlightCount() == 0 ? quietFrames + 1 : 0;
    }
}

}  // namespace

void RunMainLoop(Window& window) {
    Application& application = Application::Current();
    AudioDevice::Current().Open();

    const Lifetime running;
    Scene::Current().On(Phase::Draw).Subscribe(running, [&] {
        if (window.IsVisible() && Time::Frame() % std::max(application.renderFrameInterval, 1) == 0) window.Present();
    });
    Timer::EndOfFrame(running, [] { Log::Info("The first frame is drawn"); });
    FramePacer pacer;
    while (!application.QuitRequested()) {
        PumpSystemEvents(window);
        pacer.Step();
    }
    window.Hide();
    application.OnQuit.Emit();
    FinishRequests(pacer);
}
