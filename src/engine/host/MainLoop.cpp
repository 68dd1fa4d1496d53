#include "engine/host/MainLoop.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameCosts.h"
#include "engine/host/Application.h"
#include "engine/host/SystemEvents.h"
#include "engine/host/Window.h"
#include "engine/net/HttpClient.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kQuitGrace(3);
/// Names the milliseconds beyond which a frame is logged, to find what holds frames up on a player's machine.
constexpr char kLongFrameVariable[] = "GORVANE_LOG_FRAMES_OVER";
/// A queue of requests may take a few frames to go from one to the next.
constexpr int kQuietFramesBeforeExit = 5;

/// Unlike `Clock`, it goes on while the machine sleeps, so the game wakes at the right time of day.
double SecondsSinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::duration<double>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

/// None when the variable is not set.
std::optional<double> LongFrameMilliseconds() {
    const char* value = std::getenv(kLongFrameVariable);
    return value ? std::optional(std::strtod(value, nullptr)) : std::nullopt;
}

/// The processor time this thread has used, which leaves out the time the machine gave to other work.
Clock::duration ThreadCpuTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Steps the scene by the time that has really passed, no more often than the target frame rate.
class FramePacer {
public:
    explicit FramePacer(Window& window) : window_(window) { FrameCosts::Enable(longFrame_.has_value()); }

    void Step() {
        const int rate = std::max(Application::Current().targetFrameRate, 1);
        const double now = SecondsSinceBoot();
        const Clock::time_point start = Clock::now();
        const Clock::duration startCpu = ThreadCpuTime();
        Scene::Current().Step(now - std::exchange(last_, now));
        LogIfLong(Clock::now() - start, ThreadCpuTime() - startCpu);
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    void LogIfLong(Clock::duration took, Clock::duration cpu) const {
        using Milliseconds = std::chrono::duration<double, std::milli>;
        const double milliseconds = Milliseconds(took).count();
        if (!longFrame_) return;
        const std::string costs = FrameCosts::TakeSummary();
        if (milliseconds <= *longFrame_) return;
        Log::Info("A frame took {:.0f} ms, {:.0f} ms of it on the main thread, in {} draw calls{}{}", milliseconds,
                  Milliseconds(cpu).count(), window_.GetRenderer().DrawCallsOfLastFrame(), costs.empty() ? "" : ": ",
                  costs);
    }

    Window& window_;
    double last_ = SecondsSinceBoot();
    Clock::time_point due_ = Clock::now();
    const std::optional<double> longFrame_ = LongFrameMilliseconds();
};

void FinishRequests(FramePacer& pacer) {
    const Clock::time_point deadline = Clock::now() + kQuitGrace;
    for (int quietFrames = 0; quietFrames < kQuietFramesBeforeExit && Clock::now() < deadline;) {
        pacer.Step();
        quietFrames = HttpClient::Current().InFlightCount() == 0 ? quietFrames + 1 : 0;
    }
}

}  // namespace

void PresentFrames(Window& window, const Lifetime& owner) {
    Scene::Current().On(Phase::Draw).Subscribe(owner, [&window] {
        const int interval = std::max(Application::Current().renderFrameInterval, 1);
        if (window.IsVisible() && Time::Frame() % interval == 0) window.Present();
    });
}

void RunMainLoop(Window& window) {
    Application& application = Application::Current();
    AudioDevice::Current().Open();

    const Lifetime running;
    PresentFrames(window, running);
    Timer::EndOfFrame(running, [] { Log::Info("The first frame is drawn"); });
    FramePacer pacer(window);
    while (!application.QuitRequested()) {
        PumpSystemEvents(window);
        pacer.Step();
    }
    window.Hide();
    application.OnQuit.Emit();
    FinishRequests(pacer);
}
