#pragma once

#include <utility>
#include <vector>

#include "engine/core/Saturate.h"

/// Something that is counted on the device and reported later.
class WebSyncComponent {
public:
    virtual ~WebSyncComponent() = default;

    /// Reports what has been counted, if anything, and starts again from nothing.
    virtual void Flush() = 0;
};

/// One counter.
class WebSyncObject : public WebSyncComponent {
public:
    void AddSyncCount(int count) { SyncCount = SaturatingAdd(SyncCount, count); }

    void Flush() override {
        if (SyncCount != 0) OnFlush();
        SyncCount = 0;
    }

protected:
    virtual void OnFlush() = 0;

    int SyncCount = 0;
};

/// One counter for each key, reported in the order the keys were first counted.
template <class Key>
class WebSyncGroup : public WebSyncComponent {
public:
    void AddSyncCount(Key key, int count) {
        if (count == 0) return;
        int& counter = CounterOf(key);
        counter = SaturatingAdd(counter, count);
    }

    void Flush() override {
        for (const auto& [key, count] : std::exchange(DicSyncGroup, {})) {
            if (count != 0) OnFlush(key, count);
        }
    }

protected:
    virtual void OnFlush(Key key, int count) = 0;

private:
    int& CounterOf(Key wanted) {
        for (auto& [key, count] : DicSyncGroup) {
            if (key == wanted) return count;
        }
        return DicSyncGroup.emplace_back(wanted, 0).second;
    }

    std::vector<std::pair<Key, int>> DicSyncGroup;
};
