// The arena.

#include "player/store/PlayerArena.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/PlayerRankings.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ArenaRequests.h"

using namespace Handlers;

namespace {

// The one argument that SendBuyingArenaTryCount posts.
constexpr int kBuyFights = 0;
// The outcome is sent as a number and not as a bool, so a lost fight goes out as 2, never as 0.
constexpr int kWon = 1;
constexpr int kLost = 2;

/// The fights and re-tries left.
struct Counts {
    int winCount, battleCount, retryCount;
};

// Only reads. Keeping this apart from ApplyCounts lets a handler read the rest of its reply before
// it writes anything, so a read that throws leaves the stored counts as they were.
Counts ReadCounts(const Reply& reply) {
    return {reply.Int("WinCount"), reply.Int("BattleCount"), reply.Int("RetryCount")};
}

void ApplyCounts(const Counts& counts) {
    UserData<PlayerArena>().ArenaWinCount = counts.winCount;
    UserData<PlayerArena>().ArenaRestBattleCount = counts.battleCount;
    UserData<PlayerArena>().ArenaRestRetryCount = counts.retryCount;
}

void OnGetArenaInfo(const Reply& reply, const ReplyCallback& callback) {
    // A refused reply still reaches the caller, but nothing from it is stored.
    if (!Accepted(reply)) return callback(reply);
    const Counts counts = ReadCounts(reply);
    const int tier = reply.Int("MyTier");
    const int previousTier = reply.Int("PrevTier");
    const int remainingSeconds = reply.Int("RemainSeconds");
    // A missing list and an empty one differ: without a list the stored season rewards stay, while
    // a list that is present replaces them.
    const auto seasonRewards =
        reply.IsList("SeasonRewardList") ? std::optional(ReadItems(reply, "SeasonRewardList")) : std::nullopt;

    PlayerArena& arena = UserData<PlayerArena>();
    PlayerDungeons& dungeons = UserData<PlayerDungeons>();
    PlayerRankings& rankings = UserData<PlayerRankings>();
    ApplyCounts(counts);
    arena.ArenaMyTier = tier;
    arena.ArenaPrevMyTier = previousTier;
    // The arena's remaining time is kept among the dungeons, under PVP, with the season index
    // fixed at 0.
    dungeons.SetUserDungeonInfo(Config::TYPE_DUNGEON::PVP, /*seasonIdx=*/0, remainingSeconds);
    if (seasonRewards)
        rankings.RankingRewardList[Config::ToInt(Config::TYPE_RANKING_REWARD::ARENA_SEASON)] = *seasonRewards;
    callback(reply);
}

// Handles the reply to SendBuyingArenaTryCount. The counts and the price are both read before
// either is applied, and the callback runs whether or not the purchase was accepted.
void GetBuyingArenaTryCount(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const Counts counts = ReadCounts(reply);
        const std::vector<ItemInfo> price = ReadItems(reply, "ConsumeList");
        ApplyCounts(counts);
        ApplyTotals(price);
    }
    callback(reply);
}

/// The reply's "VictoryRewardList" and "TierUpRewardList" are only for the result screen to show.
void OnUpdateArena(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        // This reply is read for two values only. The fights and re-tries left, and the previous
        // tier, keep what an earlier reply stored.
        const int winCount = reply.Int("WinCount");
        const int tier = reply.Int("MyTier");
        UserData<PlayerArena>().ArenaWinCount = winCount;
        UserData<PlayerArena>().ArenaMyTier = tier;
    }
    callback(reply);
}

struct OpponentHero {
    int index, level, skillLevel1, skillLevel2, skillLevel3, skill;
};

// The values are matched to the members by position and all are int, so swapping two of them would
// still compile. Keep this order in step with OpponentHero.
OpponentHero ReadOpponentHero(const Reply& hero) {
    return {hero.Int("Index"),       hero.Int("Level"),       hero.Int("SkillLevel1"),
            hero.Int("SkillLevel2"), hero.Int("SkillLevel3"), hero.Int("Skill")};
}

struct WornPiece {
    int index, level;
    Config::TYPE_EQUIPMENT type;
};

WornPiece ReadWornPiece(const Reply& piece) {
    return {piece.Int("Index"), piece.Int("Level"), piece.Enum<Config::TYPE_EQUIPMENT>("Type")};
}

struct PassiveSlot {
    int preset, index, heroIndex, skill, tier;
};

/// A slot of a preset that is none is left out.
std::vector<PassiveSlot> ReadOpponentPassives(const Reply& target) {
    std::vector<PassiveSlot> slots;
    for (const Reply& passive : target.Maps("TargetArousalPassiveList")) {
        // The reply's "Slot" becomes the preset here; its "Index" is what is stored as the index.
        const int preset = passive.Int("Slot");
        // The preset is checked before the entry is kept, because ApplyOpponentPassives later uses
        // it both to store the passive and as the selected preset. A rejected entry is skipped and
        // the ones after it are still read.
        if (!PlayerBuild::CheckPosition("arousal preset", preset, PlayerBuild::kArousalPresetCount)) continue;
        slots.push_back(
            {preset, passive.Int("Index"), passive.Int("HeroIndex"), passive.Int("Skill"), passive.Int("Tier")});
    }
    return slots;
}

/// An opponent as the match describes it.
struct Opponent {
    std::string name;
    uint64_t combatPower;
    int tier;
    std::vector<OpponentHero> heroes;
    std::vector<LinkPosition> links;
    std::vector<StatLevel> stats;
    std::vector<WornPiece> pieces;
    std::vector<OptionRoll> options;
    std::vector<PassiveSlot> passives;
    std::vector<SoulState> souls;
};

// Builds the whole opponent without touching the stored enemy, so that the handler can finish
// reading before it resets the old one. The values follow the order of Opponent's members; a new
// member needs its reader at the same place.
Opponent ReadOpponent(const Reply& target) {
    return {target.Text("TargetNickname"),
            target.Amount("TargetCombat"),
            target.Int("TargetTier"),
            ReadAll(target, "TargetHeroList", ReadOpponentHero),
            ReadAll(target, "TargetHeroLinkList", ReadLink),
            ReadAll(target, "TargetAbility", ReadStat),
            ReadAll(target, "TargetEquipmenList", ReadWornPiece),
            ReadAll(target, "TargetAdvancementOptionList",
                    [](const Reply& option) { return ReadOption(option, /*isLock=*/false); }),
            ReadOpponentPassives(target),
            ReadAll(target, "TargetSoulList", ReadSoul)};
}

// Stores each passive and selects its preset along the way, so the last entry decides the
// selection: entries for preset 0 and then preset 1 end with 1 selected.
void ApplyOpponentPassives(UserArenaData& enemy, const std::vector<PassiveSlot>& passives) {
    for (const PassiveSlot& passive : passives) {
        enemy.SetUserArousalPassiveSlot(passive.preset, passive.index, passive.heroIndex, passive.skill, passive.tier);
        enemy.ArousalPassivePresetIdx.Set(passive.preset);
    }
    // With no passive kept, the loop selects nothing. An index that is still negative then becomes
    // 0, and one that is already 0 or more is left alone.
    if (enemy.ArousalPassivePresetIdx.Get() < 0) enemy.ArousalPassivePresetIdx.Set(0);
}

// Has no step that clears an earlier opponent, so the caller must call InitUserData on the enemy
// first.
void ApplyOpponent(UserArenaData& enemy, const Opponent& opponent) {
    enemy.Name = opponent.name;
    enemy.CombatPower = opponent.combatPower;
    enemy.ArenaTier = opponent.tier;
    for (const OpponentHero& hero : opponent.heroes) {
        enemy.SetUserHero(hero.index, hero.level, hero.skillLevel1, hero.skillLevel2, hero.skillLevel3, hero.skill);
    }
    for (const LinkPosition& link : opponent.links) enemy.SettingLinkPreset(link.slot, link.index, link.skill);
    for (const StatLevel& stat : opponent.stats) enemy.SetUserStat(stat.type, stat.level);
    for (const WornPiece& piece : opponent.pieces) {
        // Each listed piece is recorded twice: with its level, and as the one worn in the slot of
        // its type.
        enemy.SetUserEquipment(piece.index, piece.level);
        enemy.SetUserMountEquipmentIdx(piece.type, piece.index);
    }
    for (const OptionRoll& option : opponent.options) ApplyOption(enemy, option);
    ApplyOpponentPassives(enemy, opponent.passives);
    for (const SoulState& soul : opponent.souls) ApplySoul(enemy, soul);
}

void OnSendLoadPVPEnemyData(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const Reply target = reply.Map("TargetInfo");
        // An empty "TargetInfo" means that there is no opponent. The enemy is then reset but not
        // filled, and the price is still applied.
        const auto opponent = target.Size() > 0 ? std::optional(ReadOpponent(target)) : std::nullopt;
        const std::vector<ItemInfo> price = ReadItems(reply, "ConsumeList");
        UserArenaData& enemy = UserData<PlayerArena>().EnemyArenaData;
        // The same enemy record serves every match, so it is reset before the new opponent is
        // written. By now the whole reply has been read.
        enemy.InitUserData();
        if (opponent) ApplyOpponent(enemy, *opponent);
        ApplyTotals(price);
    }
    callback(reply);
}

}  // namespace

void ArenaRequests::SendGetArenaInfo(Callback callback) {
    Post(Api::Named("GetArenaInfo"), {}, OnGetArenaInfo, callback);
}

void ArenaRequests::SendBuyingArenaTryCount(Callback callback) {
    Post(Api::Named("ReTryArena"), {kBuyFights}, GetBuyingArenaTryCount, callback);
}

void ArenaRequests::SendUpdateArena(bool won, int playSeconds, Callback callback) {
    Post(Api::Named("UpdateArena"), {won ? kWon : kLost, playSeconds}, OnUpdateArena, callback);
}

// The retry type is passed on unchanged, and one handler takes the reply whichever type was asked
// for.
void ArenaRequests::SendLoadPVPEnemyData(int retryType, Callback callback) {
    Post(Api::Named("MatchingArenaOrReTry"), {retryType}, OnSendLoadPVPEnemyData, callback);
}
