#include "engine/reactive/Subscription.h"

#include "engine/reactive/ListenerCensus.h"

void Subscription::Dispose() {
    if (const auto listener = listener_.lock()) listener->disposed = true;
    listener_.reset();
}

bool Subscription::IsActive() const {
    const auto listener = listener_.lock();
    return listener && listener->IsActive();
}

Subscription ListenerList::Add(Owner owner, std::shared_ptr<Listener> listener) {
    if (listeners_.size() == listeners_.capacity()) DropEnded();
    listener->owner = std::move(owner);
    listeners_.push_back(listener);
    ListenerCensus::Note(listener);
    return Subscription(listener);
}

ListenerList::Listeners ListenerList::Snapshot() {
    DropEnded();
    return listeners_;
}

void ListenerList::DropEnded() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsActive(); });
}
