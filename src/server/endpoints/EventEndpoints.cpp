// Live events, and the state of the sapphire summon.

#include "player/store/PlayerBuffs.h"
#include "player/store/PlayerShop.h"
#include "server/WebNetworkManager.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/EventRequests.h"
#include "tables/Tables.h"
#include "tables/rows/SummonTables.h"

using namespace Handlers;
using Config::TYPE_EVENT;

namespace {

/// What every kind of event has.
struct ListedEvent {
    // An entry must carry all five keys whatever its kind. What only some kinds have sits under
    // "Other" and is read by ReadEvent.
    explicit ListedEvent(const Reply& entry)
        : index(entry.Int("Index")),
          kind(entry.Int("EventIndex")),
          start(entry.Date("StartDate")),
          end(entry.Date("EndDate")),
          secondsLeft(entry.Int("EndSeconds")) {}

    // The details follow the five common values in the order given, so a caller has to pass a form
    // that SetEventList takes: five values for a hot time window, an int season for a summon, a
    // float for the other kinds.
    void Store(const auto&... details) const {
        UserData<PlayerBuffs>().SetEventList(index, kind, start, end, secondsLeft, details...);
    }

    int index;
    int kind;
    DateTime start;
    DateTime end;
    int secondsLeft;
};

// Callers open the shop only after finding the season in its table and seeing time left on the
// event. The four counters start at 0.
void OpenSummonShop(Config::SHOP_SUMMON kind) {
    UserData<PlayerShop>().SetUserShopSummon(kind, 0, 0, 0, 0);
}

struct HotTimeWindow {
    float value;
    int buff, startTime, endTime;
    std::array<bool, 7> days;
};

HotTimeWindow ReadHotTime(const Reply& window) {
    std::array<bool, 7> days{};
    // The keys "week0" to "week6" fill days[0] to days[6].
    for (size_t day = 0; day < days.size(); ++day) days[day] = window.Bool(fmt::format("week{}", day));
    return {window.Float("value"), window.Int("buff_idx"), window.Int("start_time"), window.Int("end_time"), days};
}

void StoreHotTime(const ListedEvent& event, const HotTimeWindow& window) {
    event.Store(window.value, window.buff, window.startTime, window.endTime, window.days);
}

void StorePickupSummon(const ListedEvent& event, int season) {
    // Both conditions guard the shop only. The event itself is stored below even when the season
    // has no row or the time has run out.
    if (Zun::GetTable<Zun::PickupEvent>().Find({season, Config::ONE}) && event.secondsLeft > 0) {
        OpenSummonShop(Config::SHOP_SUMMON::PICKUP);
    }
    event.Store(season);
}

/// Its season and its time left are those of the sapphire summon's own state.
void StoreSapphireSummon(ListedEvent event) {
    // This runs as the callback of SendGetSapphireSummonData, after OnGetSapphireSummonData has
    // written this state. Run earlier, it would store the previous season and time.
    const UserSapphireSummonData& state = UserData<PlayerShop>().UserSapphireSummon;
    // The check uses the seconds from the event list, so it has to come before they are
    // overwritten below. With 500 listed and 300 in the state, 500 decides on the shop and 300 is
    // stored.
    if (Zun::GetTable<Zun::SapphireSummon>().Find(state.Season) && event.secondsLeft > 0) {
        OpenSummonShop(Config::SHOP_SUMMON::SAPPHIRE);
    }
    // The event was taken by value, so this changes only the local copy.
    event.secondsLeft = state.EndTimeSeconds;
    event.Store(state.Season);
}

/// An event of the list with what its kind has in "Other".
struct EventEntry {
    ListedEvent event;
    bool hasOther = false;
    std::vector<HotTimeWindow> windows;
    int season = 0;
    float value = 0;

    TYPE_EVENT Kind() const { return static_cast<TYPE_EVENT>(event.kind); }
};

// Reads and writes nothing to the stores, since ReadAllThenWrite runs it over the whole list
// before the first ApplyEvent.
EventEntry ReadEvent(const Reply& entry) {
    EventEntry read{ListedEvent(entry)};
    const Reply other = entry.Map("Other");
    // Kept as a flag because the reply's map is not carried along, and ApplyEvent needs to tell a
    // missing "Other" from one whose value is 0.
    read.hasOther = static_cast<bool>(other);
    switch (read.Kind()) {
        case TYPE_EVENT::HOTTIME:
        // For hot time "Other" is a list of maps, one for each window, so it is read from the
        // entry and not from `other`.
        case TYPE_EVENT::HOTTIME_EVENT: read.windows = ReadAll(entry, "Other", ReadHotTime); break;
        case TYPE_EVENT::PICKUP_SUMMON_EVENT:
            if (other) read.season = other.Int("season");
            break;
        case TYPE_EVENT::SAPPHIRE_SUMMON_EVENT: break;
        // Here "Other" is a plain whole number and not a map. The cast makes it a float, so that
        // it is stored in the same form as the default kinds: 5 becomes 5.0.
        case TYPE_EVENT::BURGERQUEEN: read.value = static_cast<float>(entry.Int("Other")); break;
        default:
            if (other) read.value = other.Float("value");
    }
    return read;
}

/// The two events with a state of their own are stored once that has been fetched.
void ApplyEvent(const EventEntry& entry) {
    WebNetworkManager& network = WebNetworkManager::Instance();
    const ListedEvent& event = entry.event;
    switch (entry.Kind()) {
        case TYPE_EVENT::HOTTIME:
        case TYPE_EVENT::HOTTIME_EVENT:
            // Each window is stored by a call of its own under the same event index, so an event
            // with three windows makes three calls, and one with none stores nothing.
            for (const HotTimeWindow& window : entry.windows) StoreHotTime(event, window);
            break;
        case TYPE_EVENT::PICKUP_SUMMON_EVENT:
            if (entry.hasOther) StorePickupSummon(event, entry.season);
            break;
        case TYPE_EVENT::SAPPHIRE_SUMMON_EVENT:
            // The event is captured by value because the entry belongs to a list that ends with
            // ReadAllThenWrite, while the callback may run later.
            if (entry.hasOther) network.SendGetSapphireSummonData({&network, [event] { StoreSapphireSummon(event); }});
            break;
        case TYPE_EVENT::BURGERQUEEN:
            // Sent whether or not "Other" was a map, since this kind's value is a number and
            // hasOther says nothing about it.
            network.SendGetBurgerQueenEventInfo({&network, [event, value = entry.value] { event.Store(value); }});
            break;
        default:
            if (entry.hasOther) event.Store(entry.value);
    }
}

void OnUserEventList(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "EventList", ReadEvent, ApplyEvent);
    // Nothing here waits for the two fetches that ApplyEvent may start, so the callback can run
    // before those events are stored.
    callback(reply);
}

void OnGetSapphireSummonData(const Reply& reply, const ReplyCallback& callback) {
    std::map<Config::TYPE_GRADE, float> odds;
    // A grade that is listed twice keeps its last probability.
    for (const Reply& entry : reply.Maps("ProbabilityList"))
        odds[entry.Enum<Config::TYPE_GRADE>("Grade")] = entry.Float("Prob");
    // The state is written before the callback runs, and StoreSapphireSummon depends on that
    // order.
    UserData<PlayerShop>().SetSapphireSummonData(reply.Int("Season"), reply.Int("Count"), reply.Int("URSummonCount"),
                                                 reply.Int("EndTimeSeconds"), std::move(odds));
    callback(reply);
}

}  // namespace

void EventRequests::SendUserEventList(Callback callback) {
    Post(Api::Named("GetUserEventList"), {}, OnUserEventList, callback);
}

void EventRequests::SendGetSapphireSummonData(Callback callback) {
    Post(Api::Named("GetSapphireSummonData"), {}, OnGetSapphireSummonData, callback);
}
