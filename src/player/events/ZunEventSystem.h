#pragma once

#include "player/events/EventRecords.h"

class PlayerBuffs;

/// Finds the player's live events by kind, and runs their countdowns. It holds no state of its own.
class ZunEventSystem {
public:
    /// May be empty. Only a default handler is ever given null.
    using Handler = std::function<void(EventListData*)>;

    explicit ZunEventSystem(PlayerBuffs& buffsAndEvents) : buffsAndEvents_(buffsAndEvents) {}

    /// Stops every countdown, initialises every event and announces those that are active.
    void Init();
    void StartAll();
    void StopAll();

    /// The first event of that kind, or null.
    std::shared_ptr<EventListData> GetEventData(Config::TYPE_EVENT type) const;
    RecordList<EventListData> GetEventDatas(Config::TYPE_EVENT type) const;
    /// Whether there is an event of that kind. `data` becomes the first, or null when that is no T.
    template <class T>
    bool TryGetEventData(Config::TYPE_EVENT type, std::shared_ptr<T>& data) const {
        const auto first = GetEventData(type);
        data = std::dynamic_pointer_cast<T>(first);
        return first != nullptr;
    }
    bool IsActiveEvent(Config::TYPE_EVENT type) const;
    /// Of the first event of that kind, active or not; 1 when there is none.
    float GetEventValue(Config::TYPE_EVENT type) const;

    /// Calls `onDefault`, also for a null event. Then subscribes the handlers for as long as `owner` lives, and has the
    /// event announce its default state and, when active, its start to every subscriber.
    static void SetEventAction(Owner owner, std::shared_ptr<EventListData> eventData, const Handler& onDefault,
                               const Handler& onStart, const Handler& onFinish);
    /// The same for the first event of a kind.
    void SetEventData(Owner owner, Config::TYPE_EVENT type, const Handler& onDefault, const Handler& onStart,
                      const Handler& onFinish) const;

private:
    PlayerBuffs& buffsAndEvents_;
};
