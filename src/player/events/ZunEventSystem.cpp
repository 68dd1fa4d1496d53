/*
 * Looks up the player's events by kind and connects handlers to them. Init first stops the
 * countdowns, and StartAll sets them going; a hot time whose window opens during Init starts its
 * own.
 */
#include "player/events/ZunEventSystem.h"

#include "framework/config/Config.h"
#include "player/store/PlayerBuffs.h"

using Config::TYPE_EVENT;

void ZunEventSystem::Init() {
    StopAll();
    // Handlers run inside this loop, so it walks its own copy of the list.
    for (const auto& event : RecordList<EventListData>(buffsAndEvents_.EventList)) {
        event->Init();
        // A hot time that opened in Init has already announced its start, so its handlers hear it
        // twice and must tolerate that.
        if (event->IsEventActive()) event->OnStartEvent.Emit(event.get());
    }
}

void ZunEventSystem::StartAll() {
    for (const auto& event : buffsAndEvents_.EventList) event->StartSeconds();
}

void ZunEventSystem::StopAll() {
    for (const auto& event : buffsAndEvents_.EventList) event->StopSeconds();
}

std::shared_ptr<EventListData> ZunEventSystem::GetEventData(TYPE_EVENT type) const {
    return FindByKey(buffsAndEvents_.EventList, &EventListData::EventIdx, Config::ToInt(type));
}

RecordList<EventListData> ZunEventSystem::GetEventDatas(TYPE_EVENT type) const {
    return FilterByKey(buffsAndEvents_.EventList, &EventListData::EventIdx, Config::ToInt(type));
}

bool ZunEventSystem::IsActiveEvent(TYPE_EVENT type) const {
    return std::ranges::any_of(GetEventDatas(type), &EventListData::IsEventActive);
}

float ZunEventSystem::GetEventValue(TYPE_EVENT type) const {
    const auto event = GetEventData(type);
    return event ? event->Value : 1;
}

void ZunEventSystem::SetEventAction(Owner owner, std::shared_ptr<EventListData> eventData, const Handler& onDefault,
                                    const Handler& onStart, const Handler& onFinish) {
    // Besides this direct call, `onDefault` runs again through the Emit below, so it must be
    // repeatable.
    if (onDefault) onDefault(eventData.get());
    if (!eventData) return;

    if (onDefault) eventData->OnDefaultEvent.Subscribe(owner, onDefault);
    if (onStart) eventData->OnStartEvent.Subscribe(owner, onStart);
    if (onFinish) eventData->OnFinishEvent.Subscribe(owner, onFinish);
    // Default goes out before start, so for an active event the start handlers have the last word.
    eventData->OnDefaultEvent.Emit(eventData.get());
    if (eventData->IsEventActive()) eventData->OnStartEvent.Emit(eventData.get());
}

void ZunEventSystem::SetEventData(Owner owner, TYPE_EVENT type, const Handler& onDefault, const Handler& onStart,
                                  const Handler& onFinish) const {
    const auto event = GetEventData(type);
    // Covers a kind without events: the handler gets null and nothing is subscribed.
    if (onDefault) onDefault(event.get());
    if (event) SetEventAction(std::move(owner), event, onDefault, onStart, onFinish);
}
