#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!node_) return;
    node_->BumpLayoutRevision();
    RefreshEnabled();
}

Subscription Component::StartRoutine(Routine routine) {
    return ActiveInHierarchy() ? Routine::Start(routines_, std::move(routine)) : Subscription();
}

void Component::BindReferences() {
    for (RefBase* reference : references_) reference->Bind(*node_);
}

void Component::Create() {
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshEnabled() {
    if (!ActiveInHierarchy()) StopAllRoutines();
    const bool running = created_ && enabled_ && ActiveInHierarchy();
    if (running == running_) return;
    running_ = running;
    if (running) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        enabledSpan_.Renew();
        Guarded([this] { OnDisable(); });
    }
}

void Component::Start() {
    if (!std::exchange(started_, true)) Guarded([this] { OnStart(); });
}

void Component::RunHook(int hook) {
    Guarded([this, hook] {
        switch (hook) {
            case kFixedUpdate: return FixedUpdate();
            case kUpdate: return Update();
            default: return LateUpdate();
        }
    });
}

void Component::AnnounceDestruction() {
    if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
    Renew();
}

namespace ComponentRegistry {
namespace {

auto& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool Add(std::string_view className, Factory factory) {
    return Factories().emplace(className, factory).second;
}

std::unique_ptr<Component> Make(std::string_view className) {
    const auto found = Factories().find(className);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace ComponentRegistry
