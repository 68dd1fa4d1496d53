#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/pools/BoundaryList.h"

/// Reuses the copies of one template node, handing out their component `T`. The caller shows, hides and resets them.
template <class T>
class FiledObjectPoolUnit {
public:
    FiledObjectPoolUnit(Node* baseObject = nullptr) : _BaseObject(baseObject) {}

    Node* BaseObject() const { return _BaseObject.Get(); }

    /// Null when there is no template or it has no `T`.
    T* MakeNew(Node& root) const {
        T* copy = _BaseObject ? _BaseObject->Clone(root).template GetComponent<T>() : nullptr;
        if (!copy) Log::Error("BaseObject not contain T Component");
        return copy;
    }

    /// A free object, or else a new copy under `root`.
    T* Pop(Node& root) {
        return _ObjectList.Pop([&] { return MakeNew(root); }).Get();
    }
    void Push(T& object) { _ObjectList.Push(&object); }

    const std::vector<Handle<T>>& Objects() const { return _ObjectList.Items(); }

private:
    Handle<Node> _BaseObject;
    BoundaryList<Handle<T>> _ObjectList;
};

/// A pool for each of the `kKeyCount` values of an enum that counts from 0.
template <class Key, class T, size_t kKeyCount>
class FieldObjectListPool {
public:
    FieldObjectListPool() = default;
    /// The templates, in the order of their keys.
    explicit FieldObjectListPool(const std::vector<Node*>& templates) : _PoolList(templates.begin(), templates.end()) {}

    /// Sets the parent of later copies and returns whether every key has its template.
    bool Init(Node& root) {
        _RootTrans = &root;
        if (_PoolList.size() != kKeyCount) {
            Log::Error("PoolList Count not matched");
            return false;
        }
        return std::all_of(_PoolList.begin(), _PoolList.end(), [](const auto& unit) { return unit.BaseObject(); });
    }

    T* Pop(Key key) {
        auto* unit = UnitOf(key, "Pop");
        return unit ? unit->Pop(*_RootTrans) : nullptr;
    }

    void Push(Key key, T& object) {
        if (auto* unit = UnitOf(key, "Push")) unit->Push(object);
    }

    /// The objects of every key, in the order of the keys.
    std::vector<T*> Objects() const {
        std::vector<T*> all;
        for (const auto& unit : _PoolList) {
            for (const Handle<T>& object : unit.Objects()) {
                if (object) all.push_back(object.Get());
            }
        }
        return all;
    }

private:
    FiledObjectPoolUnit<T>* UnitOf(Key key, const char* operation) {
        const auto index = static_cast<size_t>(key);
        if (index < _PoolList.size()) return &_PoolList[index];
        Log::Error("PoolList {} : Invalid Index", operation);
        return nullptr;
    }

    std::vector<FiledObjectPoolUnit<T>> _PoolList;
    Handle<Node> _RootTrans;
};

/// A pool for each key. It has no templates, so it only hands out what was returned to it.
template <class Key, class T>
class FieldObjectDictionaryPool {
public:
    bool Init(Node& root) {
        _RootTrans = &root;
        return true;
    }

    T* Pop(const Key& key) { return _PoolDic[key].Pop(*_RootTrans); }
    void Push(const Key& key, T& object) { _PoolDic[key].Push(object); }

private:
    std::map<Key, FiledObjectPoolUnit<T>> _PoolDic;
    Handle<Node> _RootTrans;
};
