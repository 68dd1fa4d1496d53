#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

class Timeline;

enum class LoopType { Restart, Yoyo };

/// A handle on a motion over time; copies share it and dropping one stops nothing. An empty handle ignores every call.
///
/// A tween starts by itself at the next tween step and runs, active node or not, until it completes, is killed or
/// its owner dies. It reads its start value when it begins and keeps it for loops and restarts. When it begins on a
/// value that an older tween is moving, the older one lets go. `Tweens.h` makes the usual ones.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Sets the value for an eased progress.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// `begin` reads the start value. `channels` is a mask of the values of `target` that the tween writes.
    Tween(Owner owner, float seconds, std::function<Apply()> begin, const void* target = nullptr,
          unsigned channels = 0);

    /// Tweens default to out-quad; a sequence to linear, and its ease bends its time as a whole.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// With false the tween outlasts its completion and can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// What `Tweens::Kill` finds it by.
    Tween SetTarget(const void* target) const;

    /// After the delay, at each start or restart.
    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// When killed, also by completing; not when its owner dies.
    Tween OnKill(Action callback) const;

    void Restart() const;
    /// Jumps to the end, running the callbacks on the way. An endless tween has no end to jump to.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Not killed yet.
    bool IsActive() const;
    /// `co_await tween.Finished();` also goes on when the tween is killed.
    Wait Finished() const;

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> timeline_;
};

/// Tweens and callbacks on one timeline. A tween added to a sequence belongs to it from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(const Tween& tween) const;
    /// Starts `tween` together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float at, Action callback) const;
};
