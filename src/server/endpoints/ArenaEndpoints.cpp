// The arena.

#include "server/endpoints/Handlers.h"

using namespace Handlers;

namespace {

constexpr int kBuyFights = 0;
constexpr int kWon = 1;
constexpr int kLost = 2;

void ApplyCounts(const Reply& reply) {
    UserData().ArenaWinCount = reply.Int("WinCount");
    UserData().ArenaRestBattleCount = reply.Int("BattleCount");
    UserData().ArenaRestRetryCount = reply.Int("RetryCount");
}

void OnGetArenaInfo(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback(reply);
    UserDataSystem& data = UserData();
    ApplyCounts(reply);
    data.ArenaMyTier = reply.Int("MyTier");
    data.ArenaPrevMyTier = reply.Int("PrevTier");
    data.SetUserDungeonInfo(Config::TYPE_DUNGEON::PVP, /*seasonIdx=*/0, reply.Int("RemainSeconds"));
    if (reply.IsList("SeasonRewardList")) {
        data.RankingRewardList[Config::ToInt(Config::TYPE_RANKING_REWARD::ARENA_SEASON)] =
            ReadItems(reply, "SeasonRewardList");
    }
    callback(reply);
}

void GetBuyingArenaTryCount(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        ApplyCounts(reply);
        ApplyTotals(reply, "ConsumeList");
    }
    callback(reply);
}

/// The reply's "VictoryRewardList" and "TierUpRewardList" are only for the result screen to show.
void OnUpdateArena(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        UserData().ArenaWinCount = reply.Int("WinCount");
        UserData().ArenaMyTier = reply.Int("MyTier");
    }
    callback(reply);
}

void ReadOpponentHeroes(UserArenaData& enemy, const Reply& target) {
    for (const Reply& hero : target.Maps("TargetHeroList")) {
        enemy.SetUserHero(hero.Int("Index"), hero.Int("Level"), hero.Int("SkillLevel1"), hero.Int("SkillLevel2"),
                          hero.Int("SkillLevel3"), hero.Int("Skill"));
    }
    for (const Reply& link : target.Maps("TargetHeroLinkList")) {
        enemy.SettingLinkPreset(link.Enum<Config::LINK_SLOT>("Slot"), link.Int("Index"), link.Int("Skill"));
    }
}

void ReadOpponentPassives(UserArenaData& enemy, const Reply& target) {
    for (const Reply& passive : target.Maps("TargetArousalPassiveList")) {
        const int preset = passive.Int("Slot");
        if (!PlayerBuild::CheckPosition("arousal preset", preset, PlayerBuild::kArousalPresetCount)) continue;
        enemy.SetUserArousalPassiveSlot(preset, passive.Int("Index"), passive.Int("HeroIndex"), passive.Int("Skill"),
                                        passive.Int("Tier"));
        enemy.ArousalPassivePresetIdx.Set(preset);
    }
    if (enemy.ArousalPassivePresetIdx.Get() < 0) enemy.ArousalPassivePresetIdx.Set(0);
}

void ReadOpponent(UserArenaData& enemy, const Reply& target) {
    enemy.Name = target.Text("TargetNickname");
    enemy.CombatPower = target.Amount("TargetCombat");
    enemy.ArenaTier = target.Int("TargetTier");
    ReadOpponentHeroes(enemy, target);
    for (const Reply& ability : target.Maps("TargetAbility"))
        enemy.SetUserStat(ReadStatType(ability), ability.Int("Level"));
    for (const Reply& piece : target.Maps("TargetEquipmenList")) {
        enemy.SetUserEquipment(piece.Int("Index"), piece.Int("Level"));
        enemy.SetUserMountEquipmentIdx(piece.Enum<Config::TYPE_EQUIPMENT>("Type"), piece.Int("Index"));
    }
    for (const Reply& option : target.Maps("TargetAdvancementOptionList")) ApplyOption(enemy, option, /*isLock=*/false);
    ReadOpponentPassives(enemy, target);
    for (const Reply& soul : target.Maps("TargetSoulList")) ApplySoul(enemy, soul);
}

void OnSendLoadPVPEnemyData(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        UserArenaData& enemy = UserData().EnemyArenaData;
        enemy.InitUserData();
        if (const Reply target = reply.Map("TargetInfo"); target.Size() > 0) ReadOpponent(enemy, target);
        ApplyTotals(reply, "ConsumeList");
    }
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetArenaInfo(Callback callback) {
    Post("GetArenaInfo", {}, OnGetArenaInfo, callback);
}

void WebNetworkManager::SendBuyingArenaTryCount(Callback callback) {
    Post("ReTryArena", {{"ReTryType", kBuyFights}}, GetBuyingArenaTryCount, callback);
}

void WebNetworkManager::SendUpdateArena(bool won, int playSeconds, Callback callback) {
    Post("UpdateArena", {{"Win", won ? kWon : kLost}, {"PlayTime", playSeconds}}, OnUpdateArena, callback);
}

void WebNetworkManager::SendLoadPVPEnemyData(int retryType, Callback callback) {
    Post("MatchingArenaOrReTry", {{"ReTryType", retryType}}, OnSendLoadPVPEnemyData, callback);
}
