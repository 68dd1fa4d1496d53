#pragma once

#include <map>

/// A map of maps. Indexing by a first key makes its inner map when that is absent.
template <class FirstKey, class SecondKey, class T>
class MultiKeyDictionary : public std::map<FirstKey, std::map<SecondKey, T>> {
public:
    bool ContainsKey(const FirstKey& first, const SecondKey& second) const {
        const auto inner = this->find(first);
        return inner != this->end() && inner->second.contains(second);
    }
};
