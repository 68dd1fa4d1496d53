#include "engine/animation/Animator.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Growth.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutElement.h"

namespace {

using Property = AnimatorGraph::Property;

float RestValue(Node& node, Property property) {
    switch (property) {
        case Property::Scale:
        case Property::ScaleX: return node.Scale().x;
        case Property::ScaleY: return node.Scale().y;
        case Property::Alpha: return node.GetOrAddComponent<CanvasGroup>().Alpha();
        case Property::Active: return node.ActiveSelf() ? 1 : 0;
        default: return 0;
    }
}

bool IsScale(Property property) {
    return property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY;
}

/// An ease that goes past its end grows a node this much larger than where it leaves it, at most, and is drawn that
/// much magnified from what was rasterised for its end; past it, it is rasterised larger.
constexpr float kLargestOvershoot = 1.1f;

/// The scale at which a state without a loop leaves the node, when the track grows it the same way across and up;
/// zero otherwise. Shrinking is left alone: a picture drawn larger than it was rasterised is blurred.
float LeftAt(const AnimatorGraph::State& state, const AnimatorGraph::Track& track) {
    const float first = std::abs(track.keys.front().value);
    const float last = std::abs(track.keys.back().value);
    return !state.loops && track.property == Property::Scale && first < last ? last : 0;
}

}  // namespace

void Animator::Binding::Apply(float value) {
    if (!node) return;
    const float change = value - std::exchange(offset, value);
    switch (track->property) {
        case Property::X: return node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{change, 0});
        case Property::Y: return node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{0, change});
        case Property::Rotation: return node->SetRotation(node->Rotation() + change);
        case Property::Scale: NoteGrowth(value); return node->SetScale(rest * value);
        case Property::ScaleX: return node->SetScale({rest * value, node->Scale().y});
        case Property::ScaleY: return node->SetScale({node->Scale().x, rest * value});
        case Property::Alpha: return node->GetOrAddComponent<CanvasGroup>().SetAlpha(value);
        case Property::Active: return node->SetActive(value != 0);
    }
}

void Animator::Binding::NoteGrowth(float value) const {
    const float remaining =
        leftAt > 0 && std::abs(value) > 1e-3f ? std::max(leftAt / std::abs(value), 1 / kLargestOvershoot) : 1.f;
    Growth* growth = node->GetComponent<Growth>();
    if (!growth && remaining != 1) growth = &node->AddComponent<Growth>();
    if (growth) growth->SetRemaining(remaining);
}

void Animator::Play(std::string_view state) {
    if (state != CurrentState()) PlayFromStart(state);
}

void Animator::PlayFromStart(std::string_view state) {
    const State* next = StateNamed(state);
    if (IsActiveAndEnabled()) return ChangeTo(next);
    stateWhenEnabled_ = next;
}

std::string_view Animator::CurrentState() const {
    return state_ ? std::string_view(state_->name) : "";
}

bool Animator::GetBool(std::string_view flag) const {
    const auto found = flags_.find(flag);
    return found != flags_.end() && found->second;
}

void Animator::Configure(const LayoutElement& element) {
    if (!Guarded([&] { SetGraph(AnimatorGraph::Load(element.String("animator"))); })) {
        element.Reject("animator", "is not a usable file of animators/");
    }
    // What an animator brings in, it brings in quickly: its pictures are best rasterised before it comes.
    if (!GetNode().ActiveSelf()) GetNode().SetWantsPicturesAhead(true);
}

void Animator::OnEnable() {
    if (!graph_) return;
    Scene::Current().On(Phase::Animation).Subscribe(WhileEnabled(), [this] { Advance(); });
    ChangeTo(stateWhenEnabled_ ? std::exchange(stateWhenEnabled_, nullptr) : &graph_->states.front());
}

void Animator::OnDisable() {
    state_ = nullptr;
    triggers_.clear();
    Unbind();
}

void Animator::Advance() {
    const State* next = PendingTransition();
    triggers_.clear();
    if (next) return ChangeTo(next);

    const bool wasOver = !state_->loops && time_ > state_->seconds;
    if (wasOver) return;
    time_ += Time::Delta();
    if (state_->loops && state_->seconds > 0) time_ = std::fmod(time_, state_->seconds);
    Sample();
    if (state_ && time_ >= state_->seconds && !state_->next.empty()) ChangeTo(StateNamed(state_->next));
}

const Animator::State* Animator::StateNamed(std::string_view name) const {
    const State* state = graph_ ? graph_->Find(name) : nullptr;
    if (!state) Fail("The animator of {} has no state \"{}\"", GetNode().Describe(), name);
    return state;
}

const Animator::State* Animator::PendingTransition() const {
    for (const auto& way : graph_->transitions) {
        if (!way.from.empty() && way.from != state_->name) continue;
        if (!way.flag.empty() && GetBool(way.flag) != way.flagValue) continue;
        if (way.trigger.empty() ? way.to != state_->name : triggers_.contains(way.trigger)) return graph_->Find(way.to);
    }
    return nullptr;
}

void Animator::ChangeTo(const State* next) {
    const State* former = std::exchange(state_, next);
    Unbind();
    time_ = 0;
    Bind();
    Sample();
    // A listener may deactivate the node or play something else, and then `next` never really began.
    if (former && former != next) OnStateExit.Emit(former->name);
    if (state_ == next) OnStateEnter.Emit(next->name);
}

void Animator::Bind() {
    for (const auto& track : state_->tracks) {
        Node* node = track.node.empty() ? &GetNode() : GetNode().Find(track.node);
        if (node) {
            bindings_.push_back({&track, node, RestValue(*node, track.property), 0, LeftAt(*state_, track)});
        } else if (!track.optional) {
            Log::Error("The animator of {} needs a node named \"{}\"", GetNode().Describe(), track.node);
        }
    }
}

void Animator::Unbind() {
    for (Binding& binding : std::exchange(bindings_, {})) {
        binding.leftAt = 0;
        binding.Apply(IsScale(binding.track->property) ? 1 : binding.rest);
    }
}

void Animator::Sample() {
    // By index: switching a node on or off runs hooks, which may change the state.
    for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Apply(bindings_[i].track->Sample(time_));
}
