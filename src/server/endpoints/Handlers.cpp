/*
 * Turns server replies into plain values and writes these to the player's stores. The Read
 * functions only build values, the Apply functions only write them, and a few complete handlers
 * join the two with the check of the result and the call of the callback. Counts in a reply's
 * totals are new amounts held and not differences, so a gain must be worked out against the store
 * before its total is written. Handlers that write several things should finish reading first, as
 * ApplyTotals does by building its whole list.
 */
#include "server/endpoints/Handlers.h"

#include "engine/core/Saturate.h"
#include "framework/GameRoot.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "server/WebNetworkManager.h"

namespace Handlers {

bool Accepted(const Reply& reply) {
    // Every call on a refused reply reports the result again, so a handler should ask once and
    // branch on the answer.
    if (!reply.Succeeded()) WebNetworkManager::OnResultType(reply.Result());
    return reply.Succeeded();
}

void PassOn(const Reply& reply, const ReplyCallback& callback) {
    callback(reply);
}

void ToastRefusal(const Reply& reply, const ReplyCallback& callback) {
    // Called for its toast alone; the answer is not needed, as the callback gets the reply either
    // way.
    Accepted(reply);
    callback(reply);
}

void ApplyTotalsOrToast(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ApplyTotals(reply);
    // Runs after a refusal too, so the caller has to look at the reply before it counts on new
    // totals.
    callback(reply);
}

ItemInfo ReadItem(const Reply& entry) {
    return {entry.Enum<Config::TYPE_ITEM>("Type"), entry.Int("Index"), entry.Amount("Count")};
}

std::vector<ItemInfo> ReadItems(const Reply& map, std::string_view key) {
    std::vector<ItemInfo> items;
    for (const Reply& entry : map.Maps(key)) items.push_back(ReadItem(entry));
    return items;
}

bool IsGoods(const ItemInfo& item, Config::TYPE_GOODS goods) {
    // An index means something only within its type, so both must match: the same index under
    // another type is a different item.
    return item.Type == Config::TYPE_ITEM::GOODS && item.Index == Config::ToInt(goods);
}

void ApplyTotal(const ItemInfo& total) {
    // The count passed is the new total, although the method's name speaks of a reward.
    UserData<PlayerGoods>().RewardItem(total.Type, total.Index, total.Count);
}

// These read every total before they write one, so that a malformed reply changes nothing.

void ApplyTotals(const std::vector<ItemInfo>& totals) {
    for (const ItemInfo& total : totals) ApplyTotal(total);
}

void ApplyTotals(const Reply& reply, std::string_view key) {
    ApplyTotals(ReadItems(reply, key));
}

std::vector<ItemInfo> ApplyGains(const std::vector<ItemInfo>& totals) {
    std::vector<ItemInfo> gains;
    for (const ItemInfo& total : totals) {
        // The gain is asked for before the total is written, since afterwards the held amount
        // would equal the total. With 100 held and a total of 130 the gain is 30; a second total
        // of 150 for the same item then adds 20.
        gains.push_back(
            {total.Type, total.Index, UserData<PlayerGoods>().GetOnlyAddCount(total.Type, total.Index, total.Count)});
        ApplyTotal(total);
    }
    return gains;
}

std::vector<ItemInfo> ApplyGains(const Reply& reply) {
    return ApplyGains(ReadItems(reply, "ResultDatas"));
}

std::vector<ItemInfo> WithoutEmpty(std::vector<ItemInfo> gains) {
    // Works on its own copy, so the caller's list keeps the entries of 0.
    std::erase_if(gains, [](const ItemInfo& gain) { return gain.Count == 0; });
    return gains;
}

void Append(const SharedRewards& rewardList, const std::vector<ItemInfo>& gains) {
    // A null list means that nobody collects the rewards. Otherwise the gains go behind what is
    // already in it.
    if (rewardList) rewardList->insert(rewardList->end(), gains.begin(), gains.end());
}

HeroCard ReadHero(const Reply& hero) {
    // The values are matched to HeroCard by position, so the order here must follow the order of
    // its fields.
    return {hero.Int("Index"),       hero.Int("Level"),       hero.Amount("EXP"),      hero.Int("CardCount"),
            hero.Int("SkillLevel1"), hero.Int("SkillLevel2"), hero.Int("SkillLevel3"), hero.Int("Skill")};
}

void ApplyHero(const HeroCard& card) {
    UserData<PlayerGrowth>().SetUserHero(card.index, card.level, card.exp, card.cardCount, card.skillLevel1,
                                         card.skillLevel2, card.skillLevel3, card.skill);
}

void ApplyHero(const Reply& hero) {
    ApplyHero(ReadHero(hero));
}

Config::TYPE_STAT_BASE ReadStatType(const Reply& ability) {
    // Type 1 on the wire becomes 0 here. SendLevelUpAbility adds the same one on the way out, so
    // the two must change together.
    return static_cast<Config::TYPE_STAT_BASE>(SaturatingSubtract(ability.Int("Type"), Config::ONE));
}

StatLevel ReadStat(const Reply& ability) {
    return {ReadStatType(ability), ability.Int("Level")};
}

OptionRoll ReadOption(const Reply& option, bool isLock) {
    // The keys differ from the field names: "Index" fills tier, while "Tier" fills buffTier. The
    // lock is not read from the map and comes from the caller.
    return {option.Enum<Config::ADVANCEMENT_SLOT>("Slot"),
            option.Enum<Config::TIER_ADVANCEMENT>("Index"),
            option.Enum<Config::TYPE_BUFF>("Buff_Index"),
            option.Enum<Config::TIER_OPTION_ADVANCEMENT>("Tier"),
            option.Float("Value"),
            isLock};
}

void ApplyOption(PlayerBuild& build, const OptionRoll& option) {
    // The build is a parameter, so the same code can fill the player's build or an opponent's.
    build.SettingUserAdvancementOption(option.slot, option.tier, option.buff, option.buffTier, option.value,
                                       option.isLock);
}

SoulState ReadSoul(const Reply& soul) {
    return {soul.Int("Index"), soul.Int("Count"), soul.Int("Level")};
}

void ApplySoul(PlayerBuild& build, const SoulState& soul) {
    build.SetUserSoul(soul.index, soul.count, soul.level);
}

LinkPosition ReadLink(const Reply& link) {
    return {link.Enum<Config::LINK_SLOT>("Slot"), link.Int("Index"), link.Int("Skill")};
}

}  // namespace Handlers
