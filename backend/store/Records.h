#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/config/Config.h"

// The pieces of an account. Each lists its stored fields in `Fields` (see Archive.h).
namespace Backend {

/// A moment, in seconds since 1970 in universal time.
using Moment = std::int64_t;

/// An amount of one thing.
struct Stack {
    Config::TYPE_ITEM type = Config::TYPE_ITEM::NONE;
    int index = 0;
    std::uint64_t count = 0;

    void Fields(auto& field) { field("type", type), field("index", index), field("count", count); }
};
using Stacks = std::vector<Stack>;

struct Hero {
    int cards = 0;
    std::array<int, Config::SKILL_COUNT> skillLevels{1, 1, 1};
    /// Counted from 1.
    int linkSkill = 1;

    void Fields(auto& field) { field("cards", cards), field("skills", skillLevels), field("link", linkSkill); }
};

/// A piece of equipment or a soul. It stays owned when its last copy is spent.
struct Piece {
    int copies = 0;
    int level = 1;

    void Fields(auto& field) { field("copies", copies), field("level", level); }
};

struct TierOption {
    int buff = 0;
    int strength = 0;
    float value = 0;
    bool locked = false;

    void Fields(auto& field) {
        field("buff", buff), field("strength", strength), field("value", value), field("locked", locked);
    }
};

struct Passive {
    int hero = 0;
    int skill = 0;
    int grade = 0;

    void Fields(auto& field) { field("hero", hero), field("skill", skill), field("grade", grade); }
};

/// Saved set-ups of which one is in use.
template <class Setup>
struct Presets {
    static constexpr int kCount = 5;

    std::array<Setup, kCount> all{};
    int active = 0;

    Setup& Active() { return all.at(active); }
    const Setup& Active() const { return all.at(active); }
    void Fields(auto& field) { field("all", all), field("active", active); }
};

/// Everything that decides how strong a hero is. Maps are keyed by table index unless they say otherwise.
struct Build {
    static constexpr int kStats = 6;
    static constexpr int kEquipmentSlots = 3;
    static constexpr int kLinkSlots = 6;

    int level = 1;
    int tier = 0;
    std::uint64_t power = 0;
    std::array<int, kStats> stats{1, 1, 1, 1, 1, 1};
    std::map<int, Hero> heroes;
    std::map<int, Piece> equipment;
    std::map<int, Piece> souls;
    std::array<int, kEquipmentSlots> worn{};
    Presets<std::array<int, kLinkSlots>> links;
    bool lastLinkSlotOpen = false;
    /// Keyed by tier.
    Presets<std::map<int, TierOption>> options;
    /// The opened slots, keyed by their number from 1.
    Presets<std::map<int, Passive>> passives;

    void Fields(auto& field) {
        field("level", level), field("tier", tier), field("power", power), field("stats", stats);
        field("heroes", heroes), field("equipment", equipment), field("souls", souls), field("worn", worn);
        field("links", links), field("lastLinkSlotOpen", lastLinkSlotOpen);
        field("options", options), field("passives", passives);
    }
};

struct StageId {
    int chapter = 1;
    int stage = 1;

    auto operator<=>(const StageId&) const = default;
    void Fields(auto& field) { field("chapter", chapter), field("stage", stage); }
};

struct StageProgress {
    StageId current;
    StageId highest;
    /// Kills reported on `current` since it was entered.
    int kills = 0;
    Moment lastReport = 0;
    /// The kills that reports could still claim at `allowanceAt`. Time adds to them.
    int allowance = 0;
    Moment allowanceAt = 0;

    void Fields(auto& field) {
        field("current", current), field("highest", highest), field("kills", kills), field("lastReport", lastReport);
        field("allowance", allowance), field("allowanceAt", allowanceAt);
    }
};

struct Post {
    std::string title;
    Stacks contents;
    Moment created = 0;
    Moment expires = 0;
    bool received = false;

    void Fields(auto& field) {
        field("title", title), field("contents", contents), field("created", created), field("expires", expires);
        field("received", received);
    }
};

struct QuestProgress {
    std::map<Config::TYPE_QUEST, int> lifetime;
    std::map<Config::TYPE_QUEST, int> today;
    /// The index of the last always quest that was claimed.
    int lastAlways = 0;
    std::set<int> claimedToday;
    std::set<int> achievements;
    /// How often each repeat quest was paid.
    std::map<int, int> repeats;
    /// The moment up to which the time played has been counted: no report counts more than has passed since.
    Moment lastPlayTimeReport = 0;

    void Fields(auto& field) {
        field("lifetime", lifetime), field("today", today), field("lastAlways", lastAlways);
        field("claimedToday", claimedToday), field("achievements", achievements), field("repeats", repeats);
        field("lastPlayTimeReport", lastPlayTimeReport);
    }
};

struct SummonProgress {
    int level = 1;
    int exp = 0;
    int pulls = 0;
    int adsToday = 0;
    Moment nextAd = 0;
    std::set<int> claimedLevels;

    void Fields(auto& field) {
        field("level", level), field("exp", exp), field("pulls", pulls), field("adsToday", adsToday);
        field("nextAd", nextAd), field("claimedLevels", claimedLevels);
    }
};

/// The two guarantees of the sapphire summon.
struct SapphirePity {
    int pullsSinceTopGrade = 0;
    int topGradesSincePickup = 0;

    void Fields(auto& field) { field("pulls", pullsSinceTopGrade), field("topGrades", topGradesSincePickup); }
};

/// How often a product was bought in one period of its limit.
struct Purchases {
    int period = 0;
    int count = 0;

    void Fields(auto& field) { field("period", period), field("count", count); }
};

struct BoughtBuff {
    int type = 0;
    int percent = 0;
    Moment ends = 0;

    void Fields(auto& field) { field("type", type), field("percent", percent), field("ends", ends); }
};

struct TradeBoard {
    /// Keyed by cell.
    std::map<int, int> wins;
    std::set<int> bonuses;

    void Fields(auto& field) { field("wins", wins), field("bonuses", bonuses); }
};

/// A place on a ranking board.
struct Standing {
    /// Compared first to last; higher is better. All zeros means not ranked.
    std::array<std::uint64_t, 2> score{};
    int rank = 0;

    void Fields(auto& field) { field("score", score), field("rank", rank); }
};

struct SeasonRecord {
    int number = 0;
    /// How the season `previousNumber` ended.
    Standing previous;
    int previousNumber = 0;
    /// Ranking rewards that were mailed but not yet announced.
    Stacks unannounced;

    void Fields(auto& field) {
        field("number", number), field("previous", previous), field("previousNumber", previousNumber);
        field("unannounced", unannounced);
    }
};

struct DungeonProgress {
    /// The last stage cleared on each floor of the equipment dungeon.
    std::map<int, int> equipmentStages;
    int defenseFloor = 0;
    std::uint64_t defenseHp = 0;
    SeasonRecord season;
    std::map<Config::TYPE_DUNGEON, int> entriesToday;
    /// The kills that runs could still claim at `runAllowanceAt`. Time adds to them.
    int runAllowance = 0;
    Moment runAllowanceAt = 0;

    void Fields(auto& field) {
        field("equipmentStages", equipmentStages), field("defenseFloor", defenseFloor), field("defenseHp", defenseHp);
        field("season", season), field("entriesToday", entriesToday);
        field("runAllowance", runAllowance), field("runAllowanceAt", runAllowanceAt);
    }
};

struct ArenaProgress {
    int league = 0;
    int previousLeague = 0;
    int leagueWins = 0;
    int seasonWins = 0;
    int seasonLosses = 0;
    int fightsLeft = 0;
    int refillsToday = 0;
    /// The opponent who waits to be fought, as it was sent; null when there is none.
    Value opponent;
    SeasonRecord season;
    Stacks unannouncedLeagueRewards;

    void Fields(auto& field) {
        field("league", league), field("previousLeague", previousLeague), field("leagueWins", leagueWins);
        field("seasonWins", seasonWins), field("seasonLosses", seasonLosses), field("fightsLeft", fightsLeft);
        field("refillsToday", refillsToday), field("opponent", opponent), field("season", season);
        field("unannouncedLeagueRewards", unannouncedLeagueRewards);
    }
};

/// Time away that began on one stage, and is paid there.
struct AwayPart {
    StageId stage;
    std::int64_t seconds = 0;

    void Fields(auto& field) { field("stage", stage), field("seconds", seconds); }
};

/// When the player was here.
struct Presence {
    Moment lastSeen = 0;
    std::int64_t playedSeconds = 0;
    /// Time away whose rewards have not been collected.
    std::int64_t awaySeconds = 0;
    /// The stage that the hero stood on when that time away began, where it is paid; chapter 0 before any.
    StageId awayStage{0, 0};
    /// Of `awaySeconds`, those that a battle report may still claim as play, and then takes back: those counted since
    /// the last report, and those before it that the kills which the allowance held back after it may have come from.
    std::int64_t awaySinceReport = 0;
    /// Uncollected time away that began on other stages before `awayStage`, oldest first.
    std::vector<AwayPart> earlierAway;
    /// The game day of the last request, and the number of such days.
    int day = 0;
    int daysPlayed = 0;
    /// The last day reached on the daily calendar, and the game day on which it was paid.
    int attendance = 0;
    int attendancePaidOn = 0;
    std::set<int> firstDayStamps;

    void Fields(auto& field) {
        field("lastSeen", lastSeen), field("playedSeconds", playedSeconds), field("awaySeconds", awaySeconds);
        field("awayStage", awayStage), field("awaySinceReport", awaySinceReport);
        field("earlierAway", earlierAway), field("day", day), field("daysPlayed", daysPlayed),
            field("attendance", attendance);
        field("attendancePaidOn", attendancePaidOn), field("firstDayStamps", firstDayStamps);
    }
};

}  // namespace Backend
