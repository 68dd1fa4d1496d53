// Live events, and the state of the sapphire summon.

#include "server/endpoints/Handlers.h"
#include "tables/Tables.h"
#include "tables/rows/SummonTables.h"

using namespace Handlers;
using Config::TYPE_EVENT;

namespace {

/// What every kind of event has.
struct ListedEvent {
    explicit ListedEvent(const Reply& entry)
        : index(entry.Int("Index")),
          kind(entry.Int("EventIndex")),
          start(entry.Date("StartDate")),
          end(entry.Date("EndDate")),
          secondsLeft(entry.Int("EndSeconds")) {}

    void Store(const auto&... details) const {
        UserData().SetEventList(index, kind, start, end, secondsLeft, details...);
    }

    int index;
    int kind;
    DateTime start;
    DateTime end;
    int secondsLeft;
};

void OpenSummonShop(Config::SHOP_SUMMON kind) {
    UserData().SetUserShopSummon(kind, 0, 0, 0, 0);
}

void StoreHotTime(const ListedEvent& event, const Reply& window) {
    std::array<bool, 7> days{};
    for (size_t day = 0; day < days.size(); ++day) days[day] = window.Bool(fmt::format("week{}", day));
    event.Store(window.Float("value"), window.Int("buff_idx"), window.Int("start_time"), window.Int("end_time"), days);
}

void StorePickupSummon(const ListedEvent& event, int season) {
    if (Zun::GetTable<Zun::PickupEvent>().Find({season, Config::ONE}) && event.secondsLeft > 0) {
        OpenSummonShop(Config::SHOP_SUMMON::PICKUP);
    }
    event.Store(season);
}

/// Its season and its time left are those of the sapphire summon's own state.
void StoreSapphireSummon(ListedEvent event) {
    const UserSapphireSummonData& state = UserData().UserSapphireSummon;
    if (Zun::GetTable<Zun::SapphireSummon>().Find(state.Season) && event.secondsLeft > 0) {
        OpenSummonShop(Config::SHOP_SUMMON::SAPPHIRE);
    }
    event.secondsLeft = state.EndTimeSeconds;
    event.Store(state.Season);
}

/// The two events with a state of their own are stored once that has been fetched.
void ApplyEvent(const Reply& entry) {
    WebNetworkManager& network = WebNetworkManager::Instance();
    const ListedEvent event(entry);
    const Reply other = entry.Map("Other");
    switch (static_cast<TYPE_EVENT>(event.kind)) {
        case TYPE_EVENT::HOTTIME:
        case TYPE_EVENT::HOTTIME_EVENT:
            for (const Reply& window : entry.Maps("Other")) StoreHotTime(event, window);
            break;
        case TYPE_EVENT::PICKUP_SUMMON_EVENT:
            if (other) StorePickupSummon(event, other.Int("season"));
            break;
        case TYPE_EVENT::SAPPHIRE_SUMMON_EVENT:
            if (other) network.SendGetSapphireSummonData({&network, [event] { StoreSapphireSummon(event); }});
            break;
        case TYPE_EVENT::BURGERQUEEN:
            network.SendGetBurgerQueenEventInfo(
                {&network, [event, value = static_cast<float>(entry.Int("Other"))] { event.Store(value); }});
            break;
        default:
            if (other) event.Store(other.Float("value"));
    }
}

void OnUserEventList(const Reply& reply, const ReplyCallback& callback) {
    for (const Reply& entry : reply.Maps("EventList")) ApplyEvent(entry);
    callback(reply);
}

void OnGetSapphireSummonData(const Reply& reply, const ReplyCallback& callback) {
    std::map<Config::TYPE_GRADE, float> odds;
    for (const Reply& entry : reply.Maps("ProbabilityList"))
        odds[entry.Enum<Config::TYPE_GRADE>("Grade")] = entry.Float("Prob");
    UserData().SetSapphireSummonData(reply.Int("Season"), reply.Int("Count"), reply.Int("URSummonCount"),
                                     reply.Int("EndTimeSeconds"), std::move(odds));
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendUserEventList(Callback callback) {
    Post("GetUserEventList", {}, OnUserEventList, callback);
}

void WebNetworkManager::SendGetSapphireSummonData(Callback callback) {
    Post("GetSapphireSummonData", {}, OnGetSapphireSummonData, callback);
}
