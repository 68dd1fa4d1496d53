#include "engine/reactive/Timer.h"

#include <map>

#include "engine/scene/Scene.h"

namespace {

struct Schedule {
    Phase phase = Phase::Timers;
    int framesAhead = 1;
    double seconds = 0;
    bool repeats = false;
};

struct Alarm : Listener {
    Schedule schedule;
    int64_t firstFrame = 0;
    double due = 0;
    Action callback;
};

class Alarms : public Lifetime {
public:
    Alarms() {
        for (const Phase phase : {Phase::Loads, Phase::Timers, Phase::EndOfFrame}) {
            Scene::Current().On(phase).Subscribe(this, [this, phase] { FireDue(phase); });
        }
    }

    Subscription Set(Owner owner, Schedule schedule, Action callback) {
        const auto alarm = std::make_shared<Alarm>();
        alarm->schedule = schedule;
        alarm->firstFrame = Time::Frame() + schedule.framesAhead;
        alarm->due = Time::Now() + schedule.seconds;
        alarm->callback = std::move(callback);
        return byPhase_[schedule.phase].Add(std::move(owner), alarm);
    }

    size_t Count() {
        size_t count = 0;
        for (auto& [phase, alarms] : byPhase_) count += alarms.Snapshot().size();
        return count;
    }

private:
    void FireDue(Phase phase) {
        const double now = Time::Now() + Time::kTolerance;
        const int64_t frame = Time::Frame();
        for (const auto& listener : byPhase_[phase].Snapshot()) {
            auto& alarm = static_cast<Alarm&>(*listener);
            if (now >= alarm.due && frame >= alarm.firstFrame && alarm.IsActive()) Fire(alarm);
        }
    }

    static void Fire(Alarm& alarm) {
        alarm.disposed = !alarm.schedule.repeats;
        // Counting from the due time keeps an interval from drifting by a part of a frame at each tick.
        alarm.due += alarm.schedule.seconds;
        if (alarm.due <= Time::Now()) alarm.due = Time::Now() + alarm.schedule.seconds;
        if (alarm.callback) Guarded(alarm.callback);
    }

    std::map<Phase, ListenerList> byPhase_;
};

Subscription Set(Owner owner, Schedule schedule, Action callback) {
    return Scene::Current().Service<Alarms>().Set(std::move(owner), schedule, std::move(callback));
}

}  // namespace

namespace Timer {

Subscription After(Owner owner, double seconds, Action callback) {
    return Set(std::move(owner), {.seconds = seconds}, std::move(callback));
}

Subscription Every(Owner owner, double seconds, Action callback) {
    return Set(std::move(owner), {.seconds = seconds, .repeats = true}, std::move(callback));
}

Subscription NextFrame(Owner owner, Action callback) {
    return After(std::move(owner), 0, std::move(callback));
}

Subscription EndOfFrame(Owner owner, Action callback) {
    return Set(std::move(owner), {.phase = Phase::EndOfFrame, .framesAhead = 0}, std::move(callback));
}

Subscription EndOfNextFrame(Owner owner, Action callback) {
    return Set(std::move(owner), {.phase = Phase::EndOfFrame}, std::move(callback));
}

Subscription WithNextLoads(Owner owner, Action callback) {
    return Set(std::move(owner), {.phase = Phase::Loads}, std::move(callback));
}

size_t PendingCount() {
    return Scene::Current().Service<Alarms>().Count();
}

}  // namespace Timer
