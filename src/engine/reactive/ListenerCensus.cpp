#include "engine/reactive/ListenerCensus.h"

namespace {

ListenerCensus* current = nullptr;

}  // namespace

ListenerCensus::ListenerCensus() {
    if (current) Fail("There is already a census");
    current = this;
}

ListenerCensus::~ListenerCensus() {
    current = nullptr;
}

size_t ListenerCensus::ActiveCount() {
    std::erase_if(noted_, [](const Subscription& subscription) { return !subscription.IsActive(); });
    return noted_.size();
}

void ListenerCensus::Note(const std::shared_ptr<Listener>& listener) {
    if (current) current->noted_.emplace_back(listener);
}
