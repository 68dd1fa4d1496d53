#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Zun {

/// A component of which the scene has one, on a node named after its class. It is made on first use.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!instance) Scene::Current().Root().AddChild(TypeName(typeid(T))).template AddComponent<T>();
        return static_cast<T&>(*instance);
    }
    static bool Exists() { return instance != nullptr; }

    /// The next `Instance` makes a new one.
    void Destroy() {
        instance = nullptr;
        GetNode().Destroy();
    }

protected:
    Singleton() { instance = this; }
    ~Singleton() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Singleton* instance = nullptr;
};

}  // namespace Zun

namespace GorvaneHelpers {

/// A plain class of which the scene has one, made on first use.
template <class T>
class SigletonInternal {
protected:
    static T& GetOrCreateInstance() { return Scene::Current().Service<T>(); }
};

}  // namespace GorvaneHelpers
