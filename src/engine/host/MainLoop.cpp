#include "engine/host/MainLoop.h"

#include <chrono>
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

/// Steps the scene by the time that has really passed, no more often than the target frame rate.
class FramePacer {
public:
    void Step() {
        const int rate = std::max(Application::Current().targetFrameRate, 1);
        const Clock::time_point now = Clock::now();
        Scene::Current().Step(std::chrono::duration<double>(now - std::exchange(last_, now)).count());
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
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
