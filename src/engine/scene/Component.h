#pragma once

#include <array>
#include <source_location>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

class LayoutElement;

/// Behaviour attached to a node. A hook that fails is logged and the game goes on.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Node& GetNode() const { return *node_; }
    template <class T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }

    // Shorthands for the node's own.
    void SetActive(bool active) const { node_->SetActive(active); }
    bool ActiveSelf() const { return node_->ActiveSelf(); }
    bool ActiveInHierarchy() const { return node_->ActiveInHierarchy(); }

    /// A disabled component gets no updates and draws nothing, though its node stays active.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Ends when the component is next disabled or deactivated; dead while it is.
    Owner WhileEnabled() const { return running_ ? Owner(enabledSpan_) : Owner(); }

    /// Runs the routine's first step now. Deactivating the node cancels it; on an inactive node it never starts.
    Subscription StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.Renew(); }

    /// Reads the component's own attributes when a layout builds it, before `OnCreate`.
    virtual void Configure(const LayoutElement&) {}

protected:
    /// Once, when the node enters the scene, children first, even when inactive. References are bound by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update after the first activation.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class RefBase;
    friend class Scene;

    enum Hook { kFixedUpdate, kUpdate, kLateUpdate };

    // Override these freely. A component that doesn't is called once and then left off that pass for good.
    virtual void FixedUpdate() { usesHook_[kFixedUpdate] = false; }
    virtual void Update() { usesHook_[kUpdate] = false; }
    virtual void LateUpdate() { usesHook_[kLateUpdate] = false; }

    void BindReferences();
    void Create();
    void RefreshEnabled();
    void Start();
    void RunHook(int hook);
    void AnnounceDestruction();

    Node* node_ = nullptr;
    // Beside the table of virtual functions, so that the drawing, which asks each component of each node for its
    // class and whether it is enabled, finds both in one line of memory.
    std::array<bool, 3> usesHook_{true, true, true};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    std::vector<RefBase*> references_;
    Lifetime enabledSpan_;
    Lifetime routines_;
};

/// Adds a fresh, active copy of a template's node to `parent` and returns the copy's T.
template <class T>
T& Instantiate(const T& original, Node& parent) {
    return *original.GetNode().Clone(parent).template GetComponent<T>();
}

/// The component classes that layouts can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

/// A name that has a class already keeps it; the next scene to start logs an error naming both registrations.
bool Add(std::string_view className, Factory factory, std::source_location where = std::source_location::current());
/// Logs each name registered twice since the last report. Every scene does this as it starts.
void ReportDuplicates();
/// Null when no class has that name.
std::unique_ptr<Component> Make(std::string_view className);

}  // namespace ComponentRegistry

/// Put this in a component's .cpp file, in its namespace, to let layouts say class="Class".
#define REGISTER_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool k##Class##Registered = \
        ComponentRegistry::Add(#Class, [] { return std::unique_ptr<Component>(new Class); })
