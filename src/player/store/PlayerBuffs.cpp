/*
 * Records what the server says about ad buffs, purchased buffs and events. A record is looked up
 * by its key and updated in place, or created if it is missing, so repeated messages do not pile
 * up. For buffs, the getter finds a record or gives a blank one, the `Add` function lists it, and
 * the `Set` function restarts its countdown. The kinds of event share one list and are told apart
 * by their class.
 */
#include "player/store/PlayerBuffs.h"

#include "framework/config/ItemEnums.h"
#include "player/buffs/BuffRecords.h"
#include "player/events/EventRecords.h"

using namespace Config;

namespace {

template <class Buff>
using BuffCollection = ReactiveCollection<std::shared_ptr<Buff>>;

/// Lists `buff` under `type` if it is a blank one.
template <class Buff>
std::shared_ptr<Buff> Enlist(BuffCollection<Buff>& buffs, std::shared_ptr<Buff> buff, TYPE_BUFF type) {
    // The type is written before the record is added, so whoever watches the collection sees it
    // filled in. `Contains` compares pointers, so a record found by the getter is not listed
    // twice.
    buff->Type = type;
    if (!buffs.Contains(buff)) buffs.Add(buff);
    return buff;
}

void Restart(BaseBuffData& buff, int count, int endTimeSeconds) {
    buff.Count.Set(count);
    buff.EndTimeSeconds.Set(endTimeSeconds);
    // The timer starts last, after the new count and end time are in place.
    buff.StartTimer();
}

/// What every kind of event has.
struct EventHeader {
    // `idx` and `eventIdx` together identify an event; the dates and seconds are overwritten at
    // each update.
    int idx;
    int eventIdx;
    DateTime startDate;
    DateTime endDate;
    int endSeconds;
};

/// Writes `header` into the first Event with its two numbers that also meets `condition`, or into a new one.
template <class Event>
std::shared_ptr<Event> AddEventData(RecordList<EventListData>& events, const EventHeader& header,
                                    const std::function<bool(const Event&)>& condition = {}) {
    // The static cast is valid because the search accepts a record only if the dynamic cast to
    // `Event` succeeds, and a null result stays null. When `Event` is the base class, a record of
    // a derived kind with the same two numbers matches as well.
    auto event = std::static_pointer_cast<Event>(FindRecord(events, [&](const EventListData& each) {
        const auto* ofKind = dynamic_cast<const Event*>(&each);
        return ofKind && each.Idx == header.idx && each.EventIdx == header.eventIdx &&
               (!condition || condition(*ofKind));
    }));
    if (!event) events.push_back(event = std::make_shared<Event>());
    event->Idx = header.idx;
    event->EventIdx = header.eventIdx;
    event->StartDate = header.startDate;
    event->EndDate = header.endDate;
    event->EndSeconds.Set(header.endSeconds);
    return event;
}

}  // namespace

std::shared_ptr<AdBuffData> PlayerBuffs::GetAdBuff(TYPE_BUFF type) const {
    return OrBlank(FindRecord(AdBuffList, [&](const AdBuffData& buff) { return buff.Type == type; }));
}

std::shared_ptr<AdBuffData> PlayerBuffs::AddAdBuff(TYPE_BUFF type) {
    return Enlist(AdBuffList, GetAdBuff(type), type);
}

void PlayerBuffs::SetAdBuff(TYPE_BUFF type, int count, int endTimeSeconds) {
    // For the two ad counts no buff is listed and the end time is ignored.
    switch (static_cast<TYPE_CLIENT_REWARD>(type)) {
        case TYPE_CLIENT_REWARD::GOLD: return AdGoldWachingCount.Set(count);
        case TYPE_CLIENT_REWARD::TICKET: return AdTicketWachingCount.Set(count);
        default: return Restart(*AddAdBuff(type), count, endTimeSeconds);
    }
}

// The value is part of the key and is compared exactly, so two buffs of one type with different
// values exist side by side.
std::shared_ptr<PurchaseBuffData> PlayerBuffs::GetPurchaseBuff(TYPE_BUFF type, float value) const {
    return OrBlank(FindRecord(PurchaseBuffList,
                              [&](const PurchaseBuffData& buff) { return buff.Type == type && buff.Value == value; }));
}

std::shared_ptr<PurchaseBuffData> PlayerBuffs::AddPurchaseBuff(TYPE_BUFF type, float value) {
    const auto buff = GetPurchaseBuff(type, value);
    // The value is set before `Enlist` adds the record, because the next lookup needs it to find
    // this buff.
    buff->Value = value;
    return Enlist(PurchaseBuffList, buff, type);
}

void PlayerBuffs::SetPurchaseBuff(TYPE_BUFF type, int count, int endTimeSeconds, float value) {
    Restart(*AddPurchaseBuff(type, value), count, endTimeSeconds);
}

// The type of the last argument chooses between this and the season form: `2.0f` is a value, while
// a plain `2` is a season.
void PlayerBuffs::SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds,
                               float value) {
    AddEventData<EventListData>(EventList, {idx, eventIdx, startDate, endDate, endSeconds})->Value = value;
}

void PlayerBuffs::SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds,
                               int season) {
    AddEventData<PickupSummonEventListData>(EventList, {idx, eventIdx, startDate, endDate, endSeconds})->Season =
        season;
}

void PlayerBuffs::SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, float value,
                               int buffIdx, int startTime, int endTime, const std::array<bool, 7>& weeks) {
    // Several windows can share both event numbers, so the buff index is the third part of the
    // key. Buffs 1 and 2 of one event give two records, and another message for buff 1 updates the
    // first.
    const auto window = AddEventData<HotTimeEventListData>(EventList, {idx, eventIdx, startDate, endDate, endSeconds},
                                                           [&](const auto& each) { return each.BuffIdx == buffIdx; });
    window->BuffIdx = buffIdx;
    window->StartTime = startTime;
    window->EndTime = endTime;
    window->Value = value;
    window->Weeks = weeks;
    // `Init` comes after the assignments so that it works with the new hours and weekdays, not
    // those of the previous message.
    window->Init();
}
