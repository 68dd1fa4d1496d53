/*
 * Builds event names and sends events to the two services held by `Analytics::Current()`. The
 * overloads that take a `LogType` make the name with `EventName` and pass it to their namesakes,
 * which report to analytics first and then to attribution. All attribution events end in
 * `Attribution_TrackEvent_WithParameter`. The last three functions turn enum values into the words
 * used within events, through `WordFor`.
 */
#include "framework/analytics/ZunAnalyticsProp.h"

#include <array>
#include <span>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace ZunAnalyticsProp {
namespace {

constexpr char typeLogString[] = "m_{0}_{1}";
// Indexed by the value of `LogType`, so a new type needs its word at the same position.
constexpr std::array typeStrings{"character",  "status",  "ad",    "stage",  "purchase", "spend",   "summon",
                                 "link",       "dungeon", "quest", "review", "advance",  "achieve", "get",
                                 "dailyquest", "new",     "clear", "agree",  "playtime"};

std::string EventName(LogType type, std::string_view contents) {
    // `LogType::STAGE` with "3" gives "m_stage_3". `at` throws for a type beyond the list.
    return Format(typeLogString, typeStrings.at(Config::ToInt(type)), contents);
}

/// `words` starts with the word for kind 1.
std::string WordFor(int kind, std::span<const char* const> words) {
    // Kind 0 and kinds past the list give the empty text, so an enum that outgrows its words is
    // not read out of bounds.
    return kind >= 1 && kind <= std::ssize(words) ? words[kind - 1] : "";
}

}  // namespace

Routine InitAnalytics() {
    // Shared with the callback, which may run after this routine is gone and must still have a
    // flag to write to.
    const auto isInitComp = std::make_shared<bool>(false);
    Analytics::Current().analytics->CheckAndFixDependencies([isInitComp](const std::string& status) {
        // A failed check is only logged. The flag is set either way, or whoever waits for this
        // routine would wait forever.
        if (status != AnalyticsSdk::kAvailable) Log::Error("The analytics service is not available: {}", status);
        *isInitComp = true;
    });
    co_await Wait::Until([&isInitComp] { return *isInitComp; });
}

void LogEvent(const std::string& name) {
    Analytics::Current().analytics->LogEvent(name, {});
    Attribution_TrackEvent(name);
}

void LogEvent(LogType type, std::string_view contents) {
    LogEvent(EventName(type, contents));
}

void LogEventWithParameter(const std::string& name, const EventParameters& parameters) {
    Analytics::Current().analytics->LogEvent(name, parameters);
    Attribution_TrackEvent_WithParameter(name, parameters);
}

void LogEventWithParameter(LogType type, std::string_view contents, const EventParameters& parameters) {
    LogEventWithParameter(EventName(type, contents), parameters);
}

void Attribution_TrackEvent(const std::string& eventKey) {
    Attribution_TrackEvent_WithParameter(eventKey, {});
}

void Attribution_TrackEvent_WithParameter(const std::string& eventKey, const EventParameters& values) {
    Analytics::Current().attribution->SendEvent(eventKey, values);
}

void Attribution_InAppEvent(const std::string& currency, const std::string& id, const std::string& price) {
    // The currency is set on the service before the event is sent, and the event carries it as
    // well.
    Analytics::Current().attribution->SetCurrencyCode(currency);
    // The revenue is sent without thousands separators: "12,900" becomes "12900".
    Attribution_TrackEvent_WithParameter("af_purchase", {{"af_content_id", id},
                                                         {"af_content_type", "InApp"},
                                                         {"af_currency", currency},
                                                         {"af_revenue", Strings::ReplaceAll(price, ",", "")}});
}

void LogInAppEvent(const std::string& currency, const std::string& id, const std::string& price) {
    // Logs the purchase locally, then reports it to attribution alone; `LogEvent` is not involved.
    Log::Info("LogInAppEvent: currency == {}, id == {}, price == {}", currency, id, price);
    Attribution_InAppEvent(currency, id, price);
}

std::string ADType(TYPE_AD placement) {
    // The words follow `TYPE_AD` from `SHOP_AD_RUBY`, which is 1, to `DUNGEON_EXP`, which is 14.
    // Inserting a placement in the middle shifts the words of those after it.
    static constexpr std::array kWords{"shop_ad_ruby",  "shop_ad_sapphire", "shop_ad_pakage", "shop_ad_cha",
                                       "shop_ad_sword", "shop_ad_armor",    "shop_ad_acce",   "bless_g",
                                       "bless_ex",      "bless_drop",       "ad_popup",       "questonly",
                                       "dungeon_gold",  "dungeon_exp"};
    return WordFor(Config::ToInt(placement), kWords);
}

std::string SummonType(Config::SHOP_SUMMON kind) {
    // The position is the enum's value less one, so the order matters here too.
    static constexpr std::array kWords{"char", "sword", "armor", "acce", "r_pickup", "soul", "s_pickup"};
    return WordFor(Config::ToInt(kind), kWords);
}

std::string DungeonType(Config::TYPE_DUNGEON kind) {
    static constexpr std::array kWords{"dungeon_w", "dungeon_d", "dungeon_g", "dungeon_e"};
    return WordFor(Config::ToInt(kind), kWords);
}

}  // namespace ZunAnalyticsProp
