// The main hero's level and stats, the hero cards and the items.

#include "player/UserDataPart.h"
#include "player/analytics/Milestones.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/HeroRequests.h"

using namespace Handlers;

namespace {

void OnGetUserAbilityData(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "Ability", ReadStat, [](const StatLevel& stat) {
        // These are levels that the server already holds and not a fresh level-up, so no log event
        // is sent. OnLevelUpAbility passes true for a real one.
        UserData<PlayerGrowth>().SetUserStat(stat.type, stat.level, /*sendLogEvent=*/false);
    });
    // The reply is not handed on. This also serves a refused level-up, whose caller then gets this
    // call after the true levels have been stored.
    callback();
}

void OnGetUserHeroData(const Reply& reply, const ReplyCallback& callback) {
    // The lambda is needed because ApplyHero is overloaded, and its bare name could not be deduced
    // as the `write` argument.
    ReadAllThenWrite(reply, "HeroList", ReadHero, [](const HeroCard& card) { ApplyHero(card); });
    callback();
}

void OnGetUserItemData(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(
        reply, "ItemList", [](const Reply& item) { return std::pair(item.Int("Index"), item.Amount("Count")); },
        [](const auto& item) { UserData<PlayerGoods>().SetUserItem(item.first, item.second); });
    callback();
}

// Experience is held back from the other totals, because SetLevelUp takes it together with the
// level.
void ApplyLevelUp(const Reply& reply) {
    const int level = reply.Int("Level");
    // Stays 0 when the reply has no experience total, and the level is then written with 0
    // experience.
    uint64_t exp = 0;
    // ReadItems finishes the list before the first pass of the loop, and the level was read above,
    // so a malformed reply is noticed before any total is written.
    for (const ItemInfo& total : ReadItems(reply, "ResultDatas")) {
        if (IsGoods(total, Config::TYPE_GOODS::EXP)) {
            exp = total.Count;
        } else {
            ApplyTotal(total);
        }
    }
    UserData<PlayerGrowth>().SetLevelUp(level, exp);
}

void LogLevelUp() {
    // Read from the store and not from the reply, so this has to run after ApplyLevelUp, or it
    // would log the old level.
    const int64_t level = UserData<PlayerGrowth>().Level.Get();
    ZunAnalyticsProp::LogEventWithParameter(
        ZunAnalyticsProp::LogType::CHARACTER, "levelup",
        StageParameters({{"b_level", level - 1},
                         {"a_level", level},
                         {"a_advance", Config::ToInt(UserData<PlayerBuild>().AdvancementTier)}}));
}

void OnLevelHero(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        ApplyLevelUp(reply);
        LogLevelUp();
    }
    callback(reply);
}

void OnLevelUpAbility(const Reply& reply, const ReplyCallback& callback) {
    // The page raised the stat ahead of the server, so a refusal has to fetch the true levels.
    if (!Accepted(reply)) return Server<HeroRequests>().SendGetUseAbilityData(callback);
    const Reply ability = reply.Map("Ability");
    // A success may come without "Ability". The stat is then left as it is and only the totals are
    // written.
    const std::optional<StatLevel> stat = ability ? std::optional(ReadStat(ability)) : std::nullopt;
    // Read before SetUserStat, so that a malformed total cannot leave the stat raised without its
    // cost being applied.
    const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
    if (stat) UserData<PlayerGrowth>().SetUserStat(stat->type, stat->level, /*sendLogEvent=*/true);
    ApplyTotals(totals);
    callback(reply);
}

void OnUpdateCombatPower(const Reply& reply, const ReplyCallback& callback) {
    // After a failure the caller gets an empty reply in place of the refused one, and no toast is
    // shown.
    callback(reply.Succeeded() ? reply : Reply());
}

}  // namespace

void HeroRequests::SendGetUseAbilityData(Callback callback) {
    Post(Api::Named("GetUserAbilityData"), {}, OnGetUserAbilityData, callback);
}

void HeroRequests::SendGetUserHeroData(Callback callback) {
    Post(Api::Named("GetUserHeroData"), {}, OnGetUserHeroData, callback);
}

void HeroRequests::SendGetUserItemData(Callback callback) {
    Post(Api::Named("GetUserItemList"), {}, OnGetUserItemData, callback);
}

void HeroRequests::SendUseItems(int index, int count, Callback callback) {
    Post(Api::Named("UseItems"), {index, count}, ApplyTotalsOrToast, callback);
}

void HeroRequests::SendLevelHero(int count, Callback callback) {
    Post(Api::Named("LevelHero"), {count}, OnLevelHero, callback);
}

void HeroRequests::SendLevelUpAbility(Config::TYPE_STAT_BASE type, int count, Callback callback) {
    // Stat types count from 0 in the game and from 1 on the wire, so type 2 is sent as 3.
    // ReadStatType takes the one off again.
    Post(Api::Named("LevelUpAbility"), {Config::ToInt(type) + Config::ONE, count}, OnLevelUpAbility, callback);
}

void HeroRequests::SendUpdateCombatPower(Callback callback) {
    // The value is the one in the store at the moment of sending, so it must be brought up to date
    // before this call.
    Post(Api::Named("UpdateCombatPower"), {UserData<PlayerGrowth>().CombatPower.Get()}, OnUpdateCombatPower, callback);
}
