#pragma once

#include "framework/analytics/ZunAnalyticsProp.h"
#include "player/records/Records.h"

/// "chapter" and "stage" as they are being played, followed by `more`: how most events' parameters begin.
EventParameters StageParameters(const EventParameters& more = {});
/// The same, with the player's level as "a_level" before `more`.
EventParameters StageAndLevelParameters(const EventParameters& more = {});

// Each milestone decides from its arguments whether its analytics event is due.
namespace Game::Model {

struct MyLogAgreeTermsData {
    static void Log();
};

struct MyLogNewCharacterData {
    static void Log();
};

struct MyLogNewDailyStempData {
    static void Log(int day);
};

struct MyLogClearTutorialData {
    static void Log(int index, int sequence);
};

struct MyLogStageClearData {
    /// Takes the stage just reached.
    static void Log(int chapter, int stage);
};

struct MyLogDailyQuestClearData {
    static void Log(const UserQuestData& claimed);
};

struct MyLogPlayTime3600Data {
    static void Log(const UserQuestData& claimed);
};

struct MyLogGetRubyData {
    static void Log(const UserQuestData& claimed, int amount);
};

}  // namespace Game::Model
