/*
 * Forwards to the event system, sparing callers a reference to it. Subscribe works on a record the
 * caller already holds, while the other calls look events up by kind through GameRoot.
 */
#pragma once

#include "framework/GameRoot.h"
#include "player/events/ZunEventSystem.h"

/// Shorthands for the game's `ZunEventSystem`.
namespace GorvaneHelpers::EventHelper {

using Handler = ZunEventSystem::Handler;

inline void Subscribe(Owner owner, std::shared_ptr<EventListData> data, const Handler& onDefault,
                      const Handler& onStart, const Handler& onFinish) {
    ZunEventSystem::SetEventAction(std::move(owner), std::move(data), onDefault, onStart, onFinish);
}

inline void SetEventData(Owner owner, Config::TYPE_EVENT type, const Handler& onDefault, const Handler& onStart,
                         const Handler& onFinish) {
    GameRoot::Instance().EventSystem().SetEventData(std::move(owner), type, onDefault, onStart, onFinish);
}

/// Whether any event of the same kind as `data` is active.
inline bool IsCurrentActive(const EventListData& data) {
    // `data` only supplies the kind, so this can be true after that record itself has finished.
    return GameRoot::Instance().EventSystem().IsActiveEvent(data.EventType());
}

template <class T>
bool TryGetEventData(Config::TYPE_EVENT type, std::shared_ptr<T>& data) {
    // True may come with a null `data`, so check the pointer before using it.
    return GameRoot::Instance().EventSystem().TryGetEventData(type, data);
}

}  // namespace GorvaneHelpers::EventHelper
