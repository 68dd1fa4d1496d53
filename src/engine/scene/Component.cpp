/*
 * Turns changes of a component's flags and its node's activity into hook calls, and keeps the
 * table that makes components by class name. The node binds references, then calls `Create`, then
 * `RefreshEnabled`, which compares the wanted state with `running_` and calls a hook only when
 * they differ.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Without a node the flag is only stored; `RefreshEnabled` takes it up once the component is
    // created.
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
    // Set before the hook, so that an `OnCreate` that activates its own node gets `OnEnable` at
    // once.
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshEnabled() {
    // Comes before the early return: routines depend on the node's activity alone, so disabling
    // just the component leaves them running.
    if (!ActiveInHierarchy()) StopAllRoutines();
    const bool running = created_ && enabled_ && ActiveInHierarchy();
    if (running == running_) return;
    // Changed before the hooks, so one that enables or disables the component again compares with
    // the new state.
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
    // The flag is set before the hook runs, so neither a failure nor a nested call starts the
    // component twice.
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
    // Only a component that was created hears `OnDestroy`, and only once. With `created_` cleared,
    // `RefreshEnabled` can't enable it again.
    if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
    Renew();
}

namespace ComponentRegistry {
namespace {

struct Registration {
    Factory factory;
    std::source_location where;
};

// A local static is built at first use, so registrations made by other files during static
// initialisation find it ready, whatever their order.
auto& Registrations() {
    static std::map<std::string, Registration, std::less<>> registrations;
    return registrations;
}

/// What was turned away: the name, where it was registered first and where again.
auto& Duplicates() {
    static std::vector<std::string> duplicates;
    return duplicates;
}

std::string Place(const std::source_location& where) {
    return fmt::format("{}:{}", where.file_name(), where.line());
}

}  // namespace

bool Add(std::string_view className, Factory factory, std::source_location where) {
    // `emplace` leaves an existing entry alone, so `held` is then the first registration.
    const auto [held, added] = Registrations().emplace(className, Registration{factory, where});
    if (!added)
        Duplicates().push_back(fmt::format("The component class {} is registered twice, at {} and at {}", className,
                                           Place(held->second.where), Place(where)));
    return added;
}

void ReportDuplicates() {
    // The exchange empties the list, so each duplicate is logged once.
    for (const std::string& duplicate : std::exchange(Duplicates(), {})) Log::Error("{}", duplicate);
}

std::unique_ptr<Component> Make(std::string_view className) {
    const auto found = Registrations().find(className);
    return found == Registrations().end() ? nullptr : found->second.factory();
}

}  // namespace ComponentRegistry
