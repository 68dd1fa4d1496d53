#pragma once

#include "engine/reactive/Subscription.h"

/// Counts the subscriptions, timers and routines that begin while it lives, for leak checks. One at a time.
class ListenerCensus {
public:
    ListenerCensus();
    ListenerCensus(const ListenerCensus&) = delete;
    ListenerCensus& operator=(const ListenerCensus&) = delete;
    ~ListenerCensus();

    /// How many of them can still be called.
    size_t ActiveCount();

    /// Does nothing unless a census is being taken.
    static void Note(const std::shared_ptr<Listener>& listener);

private:
    std::vector<Subscription> noted_;
};
