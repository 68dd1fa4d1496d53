#pragma once

#include <map>
#include <set>

#include "engine/animation/AnimatorGraph.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

/// Moves the nodes below it through named states, steered by triggers and bools.
///
/// Tracks work on top of where the layout put a node: positions and rotations add, scales multiply. Leaving a state
/// undoes its tracks. Deactivation goes back to the first state without an exit event; bools are kept.
class Animator : public Component {
public:
    void SetGraph(const AnimatorGraph& graph) { graph_ = &graph; }

    /// Goes to the state, unless it is there already.
    void Play(std::string_view state);
    void PlayFromStart(std::string_view state);
    std::string_view CurrentState() const;

    /// A trigger waits for the next frame's transitions, and is dropped when none takes it.
    void SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }
    void ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }
    void SetBool(std::string_view flag, bool value) { flags_[std::string(flag)] = value; }
    bool GetBool(std::string_view flag) const;

    void Configure(const LayoutElement& element) override;

    Subject<std::string> OnStateEnter;
    Subject<std::string> OnStateExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using State = AnimatorGraph::State;

    /// A track of the current state, and the node it moves.
    struct Binding {
        const AnimatorGraph::Track* track;
        Handle<Node> node;
        float rest;    ///< The value that undoes the track.
        float offset;  ///< What has been added so far.
        /// For a scale across and up, the value at which a state that does not loop leaves it; otherwise zero.
        float leftAt;

        void Apply(float value);
        /// Tells the node how much larger than `value` the state leaves it, when it is growing.
        void NoteGrowth(float value) const;
    };

    void Advance();
    const State* StateNamed(std::string_view name) const;
    const State* PendingTransition() const;
    void ChangeTo(const State* next);
    void Bind();
    void Unbind();
    void Sample();

    const AnimatorGraph* graph_ = nullptr;
    const State* state_ = nullptr;
    const State* stateWhenEnabled_ = nullptr;
    std::vector<Binding> bindings_;
    std::set<std::string> triggers_;
    std::map<std::string, bool, std::less<>> flags_;
    float time_ = 0;
};
