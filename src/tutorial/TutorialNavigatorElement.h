#pragma once

#include <span>

#include "engine/reactive/Subject.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "tutorial/TutorialTypes.h"

class PopupTutorial;

/// One target of the tutorial: what a screen has registered for it, and how a step on it begins, waits and ends.
class TutorialNavigatorElement {
public:
    virtual ~TutorialNavigatorElement() = default;

    virtual Routine OnStart();
    /// Ends when the step may end.
    virtual Routine WaitUntil(PopupTutorial& updater);
    virtual Routine OnFinish();

    /// Replaces the earlier binding. An event counts only while `filter`, if there is one, holds.
    void Bind(Node& target, const Subject<>& onNext, std::function<bool()> filter);
    bool ShowsArrow() const { return Target && ArrowTracker && ArrowTracker(); }
    bool IsInsideViewport() const;

    Handle<Node> Target;
    /// The visible part of the list that holds the target, if one does.
    Handle<Node> Viewport;
    std::function<bool()> ArrowTracker;
    /// Given the key of a step's words, the key of the words that fit what the target shows now; unset, the step's
    /// own key serves.
    std::function<std::string(const std::string& key)> SpeechKey;

protected:
    static Routine GetTouchInstructionIncludeDelay(PopupTutorial& updater);
    /// A target that no screen has bound passes after a frame.
    Routine GetActionInstruction();

private:
    Subscription ObsOnNext;
    int eventCount_ = 0;
    Lifetime lifetime_;
};

/// A kind of target. Its step index reads as a path: 12100 is a control of the popup that 12000 opens from tab 10000.
struct NavigatorKind {
    int stepIndex;
    TYPE_NAVIGATOR type;
    std::unique_ptr<TutorialNavigatorElement> (*make)();
};

std::span<const NavigatorKind> AllNavigatorKinds();
