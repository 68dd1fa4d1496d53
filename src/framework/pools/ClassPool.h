#pragma once

#include <map>
#include <memory>

#include "framework/pools/BoundaryList.h"

/// Reuses plain objects. They come back as they were returned: the caller resets them.
template <class T>
class ClassPoolUnit {
public:
    std::shared_ptr<T> Pop() {
        return _ClassList.Pop([] { return std::make_shared<T>(); });
    }
    void Push(std::shared_ptr<T> object) { _ClassList.Push(std::move(object)); }

private:
    BoundaryList<std::shared_ptr<T>> _ClassList;
};

/// A `ClassPoolUnit` for each key.
template <class Key, class T>
class ClassDictionaryPool {
public:
    std::shared_ptr<T> Pop(const Key& key) { return _PoolDic[key].Pop(); }
    void Push(const Key& key, std::shared_ptr<T> object) { _PoolDic[key].Push(std::move(object)); }

private:
    std::map<Key, ClassPoolUnit<T>> _PoolDic;
};
