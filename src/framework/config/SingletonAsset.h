#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace Zun {

/// A settings asset, which prepares itself once, right after it is made.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void Load() = 0;
};

/// The base of a settings asset `T` that has one shared instance between `Create` and `Release`.
template <class T>
class SingletonAsset : public ILoader {
public:
    static bool Exists() { return s_Instance != nullptr; }

    /// Fails while there is no instance; it never loads one.
    static T& Instance() {
        if (!s_Instance) Fail("The settings asset {} is used before it is created", typeid(T).name());
        return *s_Instance;
    }

    /// Makes and loads a fresh instance, in place of any earlier one. A load that fails leaves none.
    static T& Create() {
        CreateEmpty();
        try {
            s_Instance->Load();
        } catch (...) {
            Release();
            throw;
        }
        return *s_Instance;
    }

    /// Makes a fresh instance without loading it, for a caller that fills it itself.
    static T& CreateEmpty() {
        s_Instance = std::make_unique<T>();
        return *s_Instance;
    }

    /// Whoever creates the instance releases it, so that a restarted game begins without one.
    static void Release() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace Zun
