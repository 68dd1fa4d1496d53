/*
 * Hands out reusable scene objects from one queue per class. PreLoad registers a pool once its
 * layout can be built, Take removes an object from the queue and shows it, and ReturnPoolObject
 * hides it and queues it again. An empty queue is refilled by CreateNewPoolObject, a batch at a
 * time. Init has to run before any pool loads, because each pool's root is placed under one of the
 * two nodes it makes.
 */
#include "framework/pools/PoolSystem.h"

#include "engine/core/FrameCosts.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/Timer.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Layouts.h"

namespace Zun {
namespace {

Node& CreateRoot(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name));
    root.StretchToParent();
    return root;
}

}  // namespace

void PoolSystem::Init(Node& battle, Node& overlay) {
    ObjGamePool = &CreateRoot(battle, "@ObjGamePool");
    ObjUIPool = &CreateRoot(overlay, "@ObjUIPool");
}

void PoolSystem::ReturnPoolObject(Poolable& object) {
    if (!std::exchange(object.taken_, false)) return;
    ReturnPoolObject(object.RootComponent->QueuePool, &object);
    // Ends whatever was tied to ThisUse before OnReset and OnHide run.
    object.use_.Renew();
    object.OnReset();
    object.OnHide();
    object.SetActive(false);
}

void PoolSystem::PreLoad(const std::type_info& type, PoolPathAttribute attribute, Ready LoadComplete) {
    // The null entry marks a load in progress. Until it is filled, IsContainRoot is already true,
    // while GetRoot gives null and ReadyRoot fails.
    if (const auto [entry, isNew] = ObjectPools.try_emplace(type); !isNew) {
        // For a loaded pool the callback runs at once, inside this call.
        if (entry->second && LoadComplete) LoadComplete(*entry->second);
        return;
    }
    // Capturing the type by reference is enough, since type_info objects last until the program
    // ends.
    Timer::WithNextLoads(this, [this, &type, attribute, LoadComplete] {
        const FrameCosts::Section cost("filling pools");
        Node& root = CreateRoot(attribute.IsUI ? *ObjUIPool : *ObjGamePool, "@" + TypeName(type) + "Pool");
        auto& pool = ObjectPools[type] = std::make_unique<PoolRootComponent>(attribute.Path, &root);
        if (LoadComplete) LoadComplete(*pool);
    });
}

// Null both for a class that was never requested and for one that is still loading.
PoolRootComponent* PoolSystem::GetRoot(const std::type_info& type) const {
    const auto found = ObjectPools.find(type);
    return found == ObjectPools.end() ? nullptr : found->second.get();
}

PoolRootComponent& PoolSystem::ReadyRoot(const std::type_info& type) const {
    PoolRootComponent* pool = GetRoot(type);
    if (!pool) Fail("The pool of {} is not loaded; preload it first", TypeName(type));
    return *pool;
}

Poolable& PoolSystem::Take(PoolRootComponent& pool) {
    // On the first take the queue is empty, so POOLING_COUNT copies are made and one is removed:
    // MaxCount is then POOLING_COUNT, RemainCount one less and UseCount 1.
    Poolable& object = *GetPoolObject(pool.QueuePool, [&pool] { return CreateNewPoolObject(pool); });
    object.taken_ = true;
    // Reset comes before activation, so the object does not appear with its last position or
    // scale; OnShow then finds it active.
    object.OnReset();
    object.SetActive(true);
    object.OnShow();
    return object;
}

Poolable* PoolSystem::CreateNewPoolObject(PoolRootComponent& pool) {
    auto copy = Layouts::Build(pool.Original);
    auto* object = copy ? copy->GetComponent<Poolable>() : nullptr;
    if (!object) Fail("The layout {} has no pooled class on its root", pool.Original);
    // Switched off before it joins the scene, so OnInitialize runs on an inactive object.
    copy->SetActive(false);
    pool.RootTransform->AddChild(std::move(copy));
    ++pool.MaxCount;
    // Must precede OnInitialize, where UIPoolable reads it to find the pool's canvas.
    object->RootComponent = &pool;
    object->OnInitialize();
    return object;
}

void PoolSystem::SetVisible(PoolRootComponent* pool, bool visible) {
    // RootCanvas is set by the first UIPoolable copy, so a pool without one, or with no copies
    // yet, is left as it is.
    if (pool && pool->RootCanvas) pool->RootTransform->GetOrAddComponent<CanvasGroup>().SetAlpha(visible ? 1 : 0);
}

void PoolSystem::SetAllVisible(bool visible) {
    // Pools still loading are null here, which SetVisible accepts.
    for (const auto& [type, pool] : ObjectPools) SetVisible(pool.get(), visible);
}

}  // namespace Zun
