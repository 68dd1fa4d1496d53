/*
 * Drives the frame. Step moves the clock, then runs phases and component hooks in a fixed order
 * and destroys doomed nodes last. Enlist puts components on rosters through handles that lapse
 * when they are disabled, and RunHook walks and prunes those rosters. Services are made on first
 * use and kept in order of creation, which the destructor follows backwards.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

#include "engine/core/FrameCosts.h"
#include "engine/scene/Component.h"

namespace {

constexpr double kLongestDelta = 1.0 / 3;
/// What each phase and hook is called in the log of a long frame.
constexpr std::array<const char*, 12> kPhaseNames{"input",  "network",  "loads",  "fixed step",
                                                  "timers", "routines", "tweens", "animation",
                                                  "late",   "layout",   "draw",   "end of frame"};
// Indexed by hook number, like the rosters.
constexpr std::array<const char*, 3> kHookNames{"fixed updates", "updates", "late updates"};

Scene* current = nullptr;

}  // namespace

double Time::Now() {
    return Scene::Current().now_;
}

float Time::Delta() {
    return Scene::Current().delta_;
}

int64_t Time::Frame() {
    return Scene::Current().frame_;
}

Scene::Scene() : root_(std::make_unique<Node>("Root")) {
    // Fails before `current` is touched, so the scene that exists stays the current one.
    if (current) Fail("There is already a scene");
    current = this;
    root_->inScene_ = root_->activeInHierarchy_ = true;
    ComponentRegistry::ReportDuplicates();
}

Scene::~Scene() {
    // Everything hears that it is ending while everything else is still there.
    root_->SetActive(false);
    root_->AnnounceDestruction();
    root_->DeleteChildren();
    while (!services_.empty()) {
        // Taken off the list before it is destroyed at the end of this pass, so a destructor that
        // looks up services does not find the one that is dying.
        const auto newest = std::move(services_.back().second);
        services_.pop_back();
    }
    root_.reset();
    // Cleared last, because destructors run above may still ask for the current scene.
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) Fail("There is no scene");
    return *current;
}

bool Scene::Exists() {
    return current != nullptr;
}

void Scene::Step(double seconds) {
    // Only the delta is capped. After a stall of 2 seconds the clock moves by 2, so deadlines are
    // met on time, while movement and fixed steps get a third of a second.
    const auto delta = static_cast<float>(std::min(seconds, kLongestDelta));
    ++frame_;
    now_ += seconds;
    delta_ = delta;

    RunPhases(Phase::Input, Phase::Loads);
    RunFixedSteps(delta);
    // RunFixedSteps leaves the fixed step in `delta_`, even when it runs no step.
    delta_ = delta;
    RunHook(Component::kUpdate);
    RunPhases(Phase::Timers, Phase::Animation);
    RunHook(Component::kLateUpdate);
    RunPhases(Phase::Late, Phase::EndOfFrame);
    DestroyDoomed();
}

void* Scene::FindService(std::type_index type) const {
    // A type's name has one address within a program, which is far cheaper to compare than the name.
    for (const auto& [serviceType, service] : services_) {
        if (serviceType.name() == type.name()) return service.get();
    }
    return nullptr;
}

void* Scene::AddService(std::type_index type, std::shared_ptr<void> service) {
    return services_.emplace_back(type, std::move(service)).second.get();
}

void Scene::Enlist(Component& component) {
    const Handle<Component> whileEnabled(&component, component.enabledSpan_);
    // Stays false until the first start, so a component disabled before then is queued again when
    // it is next enlisted.
    if (!component.started_) unstarted_.push_back(whileEnabled);
    for (size_t hook = 0; hook < rosters_.size(); ++hook) {
        if (component.usesHook_[hook]) rosters_[hook].push_back(whileEnabled);
    }
}

void Scene::RunFixedSteps(float seconds) {
    delta_ = Time::kFixedStep;
    // The remainder carries over to the next frame: 0.05 seconds from zero gives two steps of 0.02
    // and leaves 0.01. Because of the tolerance it may dip just below zero.
    for (unsteppedTime_ += seconds; unsteppedTime_ + Time::kTolerance >= Time::kFixedStep;) {
        unsteppedTime_ -= Time::kFixedStep;
        RunHook(Component::kFixedUpdate);
        On(Phase::FixedStep).Emit();
    }
}

void Scene::RunStartHooks() {
    const FrameCosts::Section cost("start hooks");
    while (!unstarted_.empty()) {
        // The list is swapped out first, since a start hook may enable more components. The outer
        // loop starts those too, before any other hook runs.
        for (const auto& component : std::exchange(unstarted_, {})) {
            if (component) component->Start();
        }
    }
}

void Scene::RunHook(int hook) {
    RunStartHooks();
    const FrameCosts::Section cost(kHookNames[hook]);
    Roster& roster = rosters_[hook];
    // By index, because a hook may enable more components; those wait for the next pass.
    for (size_t i = 0, count = roster.size(); i < count; ++i) {
        if (Component* component = roster[i].Get()) component->RunHook(hook);
    }
    // Pruning waits until the pass is over, so that indices hold during it. It also drops
    // components whose flag for this hook has been cleared.
    std::erase_if(roster, [hook](const auto& component) { return !component || !component->usesHook_[hook]; });
}

void Scene::RunPhases(Phase first, Phase last) {
    // Both ends are included, and the enum's order is the running order. The ranges in Step leave
    // out FixedStep, which RunFixedSteps emits itself.
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
        const FrameCosts::Section cost(kPhaseNames[phase]);
        phases_[phase].Emit();
    }
}

void Scene::DestroyDoomed() {
    const FrameCosts::Section cost("destruction");
    while (!doomed_.empty()) {
        // Nodes doomed during these announcements land in the fresh list and go in the same frame.
        for (const auto& node : std::exchange(doomed_, {})) {
            // The node may be gone already, for instance along with a parent earlier in the list.
            if (!node) continue;
            node->AnnounceDestruction();
            node->Detach();
        }
    }
}
