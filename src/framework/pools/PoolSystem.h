#pragma once

#include <map>
#include <typeindex>

#include "framework/config/Config.h"
#include "framework/pools/Poolable.h"

namespace Zun {

/// Keeps reusable copies of the effects that are shown over and over. Pools grow in batches and never shrink.
/// Taking from, returning to or counting a pool that is not loaded yet fails the callback.
class PoolSystem : public Lifetime {
public:
    using Ready = std::function<void(PoolRootComponent&)>;

    /// Makes the roots of the battle's pools and of the overlay's.
    void Init(Node& battle, Node& overlay);

    /// A second request while the pool is loading is not answered.
    template <class T>
    void PreLoadPoolObject(Ready LoadComplete = nullptr) {
        PreLoad(typeid(T), T::kPoolPath, std::move(LoadComplete));
    }

    template <class T>
    T& GetPoolObject() {
        return static_cast<T&>(Take(ReadyRoot(typeid(T))));
    }
    /// Loads the pool first when needed.
    template <class T>
    void GetPoolObject(std::function<void(T&)> callback) {
        PreLoadPoolObject<T>([this, callback](PoolRootComponent&) { callback(GetPoolObject<T>()); });
    }
    /// Returning an object that is already back does nothing.
    void ReturnPoolObject(Poolable& object);

    template <class T>
    PoolRootComponent* GetRoot() const {
        return GetRoot(typeid(T));
    }
    template <class T>
    bool IsContainRoot() const {
        return ObjectPools.contains(typeid(T));
    }
    template <class T>
    int GetMaxCount() const {
        return ReadyRoot(typeid(T)).MaxCount;
    }
    template <class T>
    int GetRemainCount() const {
        return ReadyRoot(typeid(T)).RemainCount();
    }
    template <class T>
    int GetUseCount() const {
        return ReadyRoot(typeid(T)).UseCount();
    }

    // These switch only the drawing; the copies go on as they are.
    template <class T>
    void VisiblePoolObject() {
        SetVisible(GetRoot<T>(), true);
    }
    template <class T>
    void InVisibleRenderObject() {
        SetVisible(GetRoot<T>(), false);
    }
    void VisibleAllObject() { SetAllVisible(true); }
    void InVisibleAllObject() { SetAllVisible(false); }

    /// Takes the object that has waited longest in any queue, first making a batch with `factory` when it is empty.
    template <class T, class Factory>
    static T GetPoolObject(std::deque<T>& queue, Factory factory) {
        for (int missing = queue.empty() ? Config::POOLING_COUNT : 0; missing > 0; --missing)
            queue.push_back(factory());
        T object = std::move(queue.front());
        queue.pop_front();
        return object;
    }
    template <class T>
    static void ReturnPoolObject(std::deque<T>& queue, T object) {
        queue.push_back(std::move(object));
    }

private:
    void PreLoad(const std::type_info& type, PoolPathAttribute attribute, Ready LoadComplete);
    PoolRootComponent* GetRoot(const std::type_info& type) const;
    PoolRootComponent& ReadyRoot(const std::type_info& type) const;
    static Poolable& Take(PoolRootComponent& pool);
    static Poolable* CreateNewPoolObject(PoolRootComponent& pool);
    static void SetVisible(PoolRootComponent* pool, bool visible);
    void SetAllVisible(bool visible);

    Handle<Node> ObjUIPool;
    Handle<Node> ObjGamePool;
    /// Null while a class's layout is loading.
    std::map<std::type_index, std::unique_ptr<PoolRootComponent>> ObjectPools;
};

}  // namespace Zun
