#pragma once

#include <array>
#include <typeindex>

#include "engine/reactive/Subject.h"
#include "engine/scene/Time.h"

class Component;
class Node;

/// The steps of a frame, in order. `FixedStep` runs after the components' `FixedUpdate`, zero or more times a frame;
/// their `Update` comes just before `Timers`, and their `LateUpdate` just before `Late`.
enum class Phase {
    Input,
    Network,
    Loads,
    FixedStep,
    Timers,
    Routines,
    Tweens,
    Animation,
    Late,
    Layout,
    Draw,
    EndOfFrame
};

/// The tree of nodes, the clock, and the services that live as long as they do. There is one at a time.
class Scene : public Lifetime {
public:
    Scene();
    ~Scene();

    static Scene& Current();
    static bool Exists();

    Node& Root() const { return *root_; }

    /// Runs one frame, `seconds` after the last.
    void Step(double seconds);
    const Subject<>& On(Phase phase) const { return phases_[static_cast<size_t>(phase)]; }

    /// The scene's one T, made on first use. Services are destroyed after the nodes, the newest first.
    template <class T>
    T& Service() {
        void* service = FindService(typeid(T));
        return *static_cast<T*>(service ? service : AddService(typeid(T), std::make_shared<T>()));
    }

private:
    friend class Component;
    friend class Node;
    friend double Time::Now();
    friend float Time::Delta();
    friend int64_t Time::Frame();

    void* FindService(std::type_index type) const;
    void* AddService(std::type_index type, std::shared_ptr<void> service);

    void Enlist(Component& component);
    void RunFixedSteps(float seconds);
    void RunStartHooks();
    void RunHook(int hook);
    void RunPhases(Phase first, Phase last);
    void DestroyDoomed();

    /// A component for as long as it stays enabled.
    using Roster = std::vector<Handle<Component>>;

    std::array<Subject<>, static_cast<size_t>(Phase::EndOfFrame) + 1> phases_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::unique_ptr<Node> root_;
    Roster unstarted_;
    std::array<Roster, 3> rosters_;
    std::vector<Handle<Node>> doomed_;
    double now_ = 0;
    double unsteppedTime_ = 0;
    float delta_ = 0;
    int64_t frame_ = 0;
};
