/*
 * Plays tweens and sequences; both are a Timeline, the latter with steps. In the tween phase the
 * scene's service advances the launched timelines that no sequence has adopted. Advance adds up
 * the time, MoveTo opens a new pass, and Seek starts the timeline, plays the loops it crossed and
 * shows the moment reached, going down into the steps with the same pass. Callbacks run in the
 * midst of this and may kill or restart the timeline, so the pass is checked again before more
 * state is written.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scene.h"

namespace {

/// Durations are single precision, so their sums can miss a frame boundary by this much.
constexpr double kSlack = 1e-5;

struct Timelines : Lifetime {
    Timelines() {
        Scene::Current().On(Phase::Tweens).Subscribe(this, [this] { Advance(); });
    }
    ~Timelines() {
        for (const auto& timeline : all) timeline->Release();
    }

    void Advance() {
        // Goes through a copy, because callbacks may launch timelines; those wait for the next
        // step.
        for (const auto& timeline : std::vector(all)) {
            if (timeline->IsActive() && !timeline->IsAdopted()) timeline->Advance(Time::Delta());
        }
        // Dead timelines are released only after the loop, not while it is advancing them. Adopted
        // ones live on in their sequence.
        std::erase_if(all, [](const auto& timeline) {
            if (!timeline->IsActive()) timeline->Release();
            return !timeline->IsActive() || timeline->IsAdopted();
        });
    }

    std::vector<std::shared_ptr<Timeline>> all;
};

/// Calls a copy, since the callback may replace or release the original.
void Call(const Action& callback) {
    if (callback) Guarded(Action(callback));
}

}  // namespace

std::shared_ptr<Timeline> Timeline::Launch(Owner owner) {
    auto timeline = std::make_shared<Timeline>();
    timeline->owner = std::move(owner);
    return Scene::Current().Service<Timelines>().all.emplace_back(std::move(timeline));
}

std::vector<std::shared_ptr<Timeline>> Timeline::AllLaunched() {
    auto all = Scene::Current().Service<Timelines>().all;
    std::erase_if(all, [](const auto& timeline) { return timeline->adopted_ || !timeline->IsActive(); });
    return all;
}

void Timeline::Adopt(float at, const std::shared_ptr<Timeline>& step) {
    if (step->adopted_ || step->Contains(*this)) Fail("A tween can be part of one sequence only");
    step->adopted_ = true;
    // An endless step would leave the sequence without an end.
    if (step->loops == Tween::kForever) step->loops = 1;
    // Steps are sought, never advanced, so the delay goes into the position. Two loops of 1 s with
    // a delay of 0.5, put at 1, start at 1.5 and end at 3.5.
    at += step->delay;
    const auto later = std::find_if(steps_.begin(), steps_.end(), [at](const Step& other) { return other.at > at; });
    steps_.insert(later, {at, step});
    loopSeconds = std::max(loopSeconds, at + static_cast<float>(step->TotalSeconds()));
}

void Timeline::Advance(float seconds) {
    if (completed_) return;
    elapsed_ += seconds;
    if (elapsed_ + kSlack >= delay) MoveTo(elapsed_ - delay);
}

void Timeline::Restart() {
    pass_.Renew();
    elapsed_ = 0;
    Rewind();
}

void Timeline::Complete() {
    if (!completed_ && loops != Tween::kForever) MoveTo(TotalSeconds());
}

void Timeline::Kill() {
    // A second kill does nothing, so onKill runs at most once.
    if (std::exchange(disposed, true)) return;
    pass_.Renew();
    Call(onKill);
}

void Timeline::Release() {
    disposed = true;
    begin = nullptr;
    apply_ = nullptr;
    onStart = onComplete = onKill = nullptr;
    for (const Step& step : steps_) step.timeline->Release();
}

double Timeline::TotalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : double{loopSeconds} * loops;
}

void Timeline::MoveTo(double time) {
    // A callback may drop the last other reference.
    const auto keepAlive = shared_from_this();
    pass_.Renew();
    Seek(time, pass_);
    if (completed_ && autoKill) Kill();
}

void Timeline::Seek(double time, const Owner& pass) {
    const bool atEnd = time + kSlack >= TotalSeconds();
    time = atEnd ? TotalSeconds() : std::max(time, 0.0);
    // A moment already shown is skipped; the -1 left by Rewind lets time 0 through.
    if (!IsActive() || (time == shownTime_ && completed_ == atEnd)) return;
    if (!started_) Start();

    // At the end the division would give one loop too many: 3 loops of 2 s at 6 s are loop 2 at 2
    // s, not loop 3 at 0. A length of zero cannot be divided by at all.
    const bool inLastLoop = atEnd || loopSeconds <= 0;
    CrossLoopsUpTo(inLastLoop ? loops - 1 : static_cast<int64_t>(time / loopSeconds), pass);
    if (pass.IsAlive()) Show(inLastLoop ? loopSeconds : time - static_cast<double>(loop_) * loopSeconds, pass);
    if (!pass.IsAlive()) return;

    // Written before the callback, so that a restart from onComplete clears it again and MoveTo
    // then does not kill.
    shownTime_ = time;
    completed_ = atEnd;
    if (atEnd) Call(onComplete);
}

void Timeline::Start() {
    started_ = true;
    Call(onStart);
    if (begin && IsActive()) Guarded([this] { apply_ = std::exchange(begin, nullptr)(); });
    if (channels == 0) return;
    for (const auto& other : AllLaunched()) {
        // Contains also holds for the timeline itself and the sequences around it, so steps of one
        // sequence do not silence each other.
        if (!other->Contains(*this)) other->YieldTo(*this);
    }
}

void Timeline::CrossLoopsUpTo(int64_t loop, const Owner& pass) {
    loop_ = std::min(loop_, std::max<int64_t>(loop, 0));
    // Plays each crossed loop to its end, so a long frame skips no callbacks. Going from 0.9 to
    // 3.2 in loops of 1 s ends loops 0, 1 and 2; Seek then shows loop 3 at 0.2.
    while (loop_ < loop && pass.IsAlive()) {
        Show(loopSeconds, pass);
        if (!pass.IsAlive()) return;
        ++loop_;
        if (loopType == LoopType::Yoyo) continue;
        for (const Step& step : steps_) step.timeline->Rewind();
    }
}

void Timeline::Show(double timeInLoop, const Owner& pass) {
    const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    const double forward = loopSeconds > 0 ? timeInLoop / loopSeconds : 1;
    const double linear = backwards ? 1 - forward : forward;
    const double progress = ease == Ease::Linear ? linear : Evaluate(ease, static_cast<float>(linear));
    if (apply_ && !yielded_ && IsActive()) Guarded([&] { apply_(static_cast<float>(progress)); });
    ShowSteps(progress * loopSeconds, backwards, pass);
}

void Timeline::ShowSteps(double time, bool backwards, const Owner& pass) {
    for (size_t i = 0; i < steps_.size() && pass.IsAlive() && IsActive(); ++i) {
        // An index and a copy, as a callback may add steps and so move the vector's storage.
        const Step step = steps_[backwards ? steps_.size() - 1 - i : i];
        // On the way back a started step is sought even before its beginning; Seek clamps that to
        // 0, which puts its start value back.
        if (time + kSlack >= step.at || (backwards && step.timeline->started_))
            step.timeline->Seek(time - step.at, pass);
    }
}

void Timeline::Rewind() {
    started_ = completed_ = yielded_ = false;
    shownTime_ = -1;
    loop_ = 0;
    for (const Step& step : steps_) step.timeline->Rewind();
}

void Timeline::YieldTo(const Timeline& newer) {
    // One shared channel silences the older tween as a whole, though its time and callbacks go on.
    if (started_ && target == newer.target && (channels & newer.channels)) yielded_ = true;
    for (const Step& step : steps_) step.timeline->YieldTo(newer);
}

bool Timeline::Contains(const Timeline& other) const {
    const auto holdsIt = [&](const Step& step) { return step.timeline->Contains(other); };
    return this == &other || std::any_of(steps_.begin(), steps_.end(), holdsIt);
}
