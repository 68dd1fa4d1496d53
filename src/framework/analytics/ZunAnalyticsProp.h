#pragma once

#include "engine/scene/Routine.h"
#include "framework/config/Config.h"
#include "platform/Analytics.h"

/// Reports what the player does to the analytics and attribution services. Names, keys and value texts are a wire
/// format, misspellings included. Nothing here reports a failure.
namespace ZunAnalyticsProp {

enum class LogType {
    CHARACTER,
    STATUS,
    AD,
    STAGE,
    PURCHASE,
    SPEND,
    SUMMON,
    LINK,
    DUNGEON,
    QUEST,
    REVIEW,
    ADVANCE,
    ACHIEVE,
    GET,
    DAILYQUEST,
    NEW,
    CLEAR,
    AGREE,
    PLAYTIME
};

/// Where a rewarded ad was shown.
enum class TYPE_AD {
    NONE,
    SHOP_AD_RUBY,
    SHOP_AD_SAPPHIRE,
    SHOP_AD_PACKAGE,
    SHOP_AD_CHA,
    SHOP_AD_SWORD,
    SHOP_AD_ARMOR,
    SHOP_AD_ACCE,
    BLESS_G,
    BLESS_EX,
    BLESS_DROP,
    AD_POPUP,
    QUEST_ONLY,
    DUNGEON_GOLD,
    DUNGEON_EXP
};

/// Ends when the analytics service has checked its dependencies, whatever it found.
Routine InitAnalytics();

/// These send the event to both services. A type and its contents make the name "m_<type>_<contents>".
void LogEvent(const std::string& name);
void LogEvent(LogType type, std::string_view contents);
void LogEventWithParameter(const std::string& name, const EventParameters& parameters);
void LogEventWithParameter(LogType type, std::string_view contents, const EventParameters& parameters);

/// These send it to the attribution service only.
void Attribution_TrackEvent(const std::string& eventKey);
void Attribution_TrackEvent_WithParameter(const std::string& eventKey, const EventParameters& values);
void Attribution_InAppEvent(const std::string& currency, const std::string& id, const std::string& price);
/// Reports a store purchase that the game server accepted.
void LogInAppEvent(const std::string& currency, const std::string& id, const std::string& price);

/// The words by which events name these kinds; empty for a kind that has none.
std::string ADType(TYPE_AD placement);
std::string SummonType(Config::SHOP_SUMMON kind);
std::string DungeonType(Config::TYPE_DUNGEON kind);

}  // namespace ZunAnalyticsProp
