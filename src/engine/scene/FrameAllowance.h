#pragma once

#include <chrono>
#include <cstdint>

/// The time a frame has for work that can wait for a later one, such as building a screen's pieces ahead or setting
/// up a page that is not shown. Such work shares the allowance: work done in small steps goes on while time is left,
/// a long step that can't be split takes a frame that has spent none of it, and a frame that opens a screen, which
/// rasterises what it shows, spends it all.
class FrameAllowance {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPerFrame{8};

    /// The current scene's.
    static FrameAllowance& Current();

    /// Whether this frame has time left for work that can wait, done in small steps.
    bool HasTimeLeft();
    /// Whether nothing that can wait has run in this frame so far, and no screen has opened in it.
    bool Untouched();
    /// Leaves this frame no time for work that can wait.
    void UseUp();

    /// Counts the time of the enclosing scope against the frame's allowance.
    class Spending {
    public:
        explicit Spending(FrameAllowance& allowance) : allowance_(allowance), start_(Clock::now()) {}
        Spending(const Spending&) = delete;
        Spending& operator=(const Spending&) = delete;
        ~Spending() { allowance_.Spend(Clock::now() - start_); }

    private:
        FrameAllowance& allowance_;
        Clock::time_point start_;
    };

private:
    void Spend(Clock::duration took);
    /// Starts afresh in a new frame.
    void Renew();

    int64_t frame_ = -1;
    Clock::duration spent_{};
    bool touched_ = false;
};
