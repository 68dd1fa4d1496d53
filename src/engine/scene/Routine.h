#pragma once

#include <coroutine>
#include <exception>

#include "engine/reactive/Subscription.h"

/// What a routine is waiting for. It is polled once a frame, starting with the next.
class Wait {
public:
    static Wait NextFrame();
    static Wait Seconds(double seconds);
    /// Goes straight on when `condition` already holds. GCC 12 destroys a lambda written inside a `co_await` twice,
    /// so capture only pointers, references and numbers there, or name the wait first.
    static Wait Until(std::function<bool()> condition);

private:
    friend class Routine;

    Wait(std::function<bool()> isOver, bool mayBeOverAtOnce);

    std::function<bool()> isOver_;
    bool mayBeOverAtOnce_;
};

/// A coroutine that runs over several frames. It can `co_await` a `Wait` or another routine, and does nothing until
/// it is started or awaited. Write it as a member function taking values, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs the first step now and the rest until `owner` dies. Components use `StartRoutine`.
    static Subscription Start(Owner owner, Routine routine);

    /// Runs up to the next wait, unless `run` is ended meanwhile. Returns whether the routine is over.
    bool Advance(const Listener& run);

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool skipped;

        bool await_ready() const { return skipped; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspension await_transform(const Wait& wait);
    Suspension await_transform(Routine&& routine);

    std::function<bool()> waitIsOver;
    Routine awaited;
    std::exception_ptr error;
};
