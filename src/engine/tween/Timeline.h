#pragma once

#include "engine/tween/Tween.h"

/// The state behind a `Tween` or a `Sequence`. Any callback may kill or restart the timeline that is calling it.
class Timeline : public Listener, public std::enable_shared_from_this<Timeline> {
public:
    // What the handles set.
    float loopSeconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool autoKill = true;
    const void* target = nullptr;
    unsigned channels = 0;
    float lastAppendedAt = 0;
    std::function<Tween::Apply()> begin;
    Action onStart, onComplete, onKill;

    /// Makes a timeline that the scene advances.
    static std::shared_ptr<Timeline> Launch(Owner owner);
    static std::vector<std::shared_ptr<Timeline>> AllLaunched();

    void Adopt(float at, const std::shared_ptr<Timeline>& step);
    void Advance(float seconds);
    void Restart();
    void Complete();
    void Kill();
    /// Drops the callbacks, which may hold handles on this very timeline.
    void Release();

    bool IsComplete() const { return completed_; }
    bool IsAdopted() const { return adopted_; }

private:
    struct Step {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    double TotalSeconds() const;
    void MoveTo(double time);
    void Seek(double time, const Owner& pass);
    void Start();
    void CrossLoopsUpTo(int64_t loop, const Owner& pass);
    void Show(double timeInLoop, const Owner& pass);
    void ShowSteps(double time, bool backwards, const Owner& pass);
    void Rewind();
    void YieldTo(const Timeline& newer);
    bool Contains(const Timeline& other) const;

    std::vector<Step> steps_;
    Tween::Apply apply_;
    Lifetime pass_;  ///< Renewed by a kill or a restart, which abandons a seek under way.
    double elapsed_ = 0;
    double shownTime_ = -1;
    int64_t loop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool yielded_ = false;
    bool adopted_ = false;
};
