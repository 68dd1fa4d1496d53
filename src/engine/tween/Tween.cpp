/*
 * Forwards the calls on a handle to the shared Timeline, and builds sequences out of such handles.
 * Creating a tween launches its timeline at once; the setters then fill in fields, and do nothing
 * when the timeline is dead or the handle empty. A sequence keeps its end in loopSeconds and the
 * start of what was appended last in lastAppendedAt. Tweens and callbacks alike enter it through
 * Timeline::Adopt.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Timeline.h"

Tween::Tween(Owner owner, float seconds, std::function<Apply()> begin, const void* target, unsigned channels)
    : timeline_(Timeline::Launch(std::move(owner))) {
    timeline_->loopSeconds = std::max(0.f, seconds);
    timeline_->begin = std::move(begin);
    timeline_->target = target;
    timeline_->channels = channels;
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) timeline_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Adopt reads the delay when the tween joins a sequence; a change after that has no effect
    // there.
    if (IsActive()) timeline_->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!IsActive()) return *this;
    // Any negative count means endless, and 0 becomes 1.
    timeline_->loops = count < 0 ? kForever : std::max(count, 1);
    timeline_->loopType = type;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (IsActive()) timeline_->autoKill = autoKill;
    return *this;
}

Tween Tween::SetTarget(const void* target) const {
    if (IsActive()) timeline_->target = target;
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    if (IsActive()) timeline_->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (IsActive()) timeline_->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (IsActive()) timeline_->onKill = std::move(callback);
    return *this;
}

void Tween::Restart() const {
    if (IsActive()) timeline_->Restart();
}

void Tween::Complete() const {
    if (IsActive()) timeline_->Complete();
}

void Tween::Kill(bool complete) const {
    if (!IsActive()) return;
    // A callback may overwrite the handle that this was called on.
    const auto timeline = timeline_;
    // With autoKill, completing has usually killed it already and the next call does nothing. An
    // endless tween is just killed where it is.
    if (complete) timeline->Complete();
    timeline->Kill();
}

bool Tween::IsActive() const {
    return timeline_ && timeline_->IsActive();
}

Wait Tween::Finished() const {
    // With autoKill off a finished tween stays active, hence the second test.
    return Wait::Until([tween = *this] { return !tween.IsActive() || tween.timeline_->IsComplete(); });
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {
    timeline_->ease = Ease::Linear;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves the joining point to the end: appending 1 s and then 2 s puts them
    // at 0 and 1, and a Join after that starts at 1 too.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(timeline_->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) timeline_->Adopt(at, tween.timeline_);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    timeline_->lastAppendedAt = timeline_->loopSeconds;
    timeline_->loopSeconds += std::max(0.f, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    return IsActive() ? AppendInterval(0).InsertCallback(timeline_->loopSeconds, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float at, Action callback) const {
    // Checked before the tween is built, which would otherwise be launched and run the callback on
    // its own.
    if (!IsActive()) return *this;
    // A step starts only once, so a callback that completes its own sequence is not called again.
    return Insert(at, Tween(timeline_->owner, 0, nullptr).OnStart(std::move(callback)));
}
