/*
 * Turns the client's player data into a set of short JSON texts, so that two states can be
 * compared by set arithmetic instead of field by field. Each text is a list that starts with a tag
 * such as "goods" or "card", followed by the values. A second function subtracts one such set from
 * another, and a third sends the requests that read the account's lists. That one does not wait
 * for replies, so a caller has to let the network go idle before it looks at the data.
 */
#include "PlayerMirror.h"

#include <algorithm>
#include <iterator>

#include "player/UserDataSystem.h"
#include "player/buffs/BuffRecords.h"
#include "server/WebNetworkManager.h"

using namespace Config;

// A change to one value replaces the whole text: a card whose count goes from 3 to 4 shows as one
// fact lost and another gained. Equal facts merge, as the result is a set.
Facts MirrorOf(UserDataSystem& data) {
    Facts facts;
    const auto note = [&facts](std::initializer_list<Value> fact) { facts.insert(Value::List(fact).ToJson()); };
    note({"goods", data.Gold.Get(), data.Exp.Get(), data.Ruby.Get(), data.Sapphire.Get(), data.Mileage.Get()});
    note({"hero", data.Level.Get(), data.AdvancementTier, data.BattleChapter.Get(), data.BattleStage.Get()});
    note({"presets", data.SetLinkPreset, data.AdvancementSlot, data.ArousalPassivePresetIdx.Get()});
    note({"arena", data.ArenaMyTier, data.ArenaWinCount, data.ArenaRestRetryCount});
    note({"ads", data.AdGoldWachingCount.Get(), data.AdTicketWachingCount.Get(), data.IsADSkip});
    note({"quest", data.GetQuestAlways()->Index, data.GetAttendanceCount.Get(), data.LinkSlotIsOpen.back()});
    note({"package", data.UserLevelupPackage.IsBuy, Value::ListOf(data.UserLevelupPackage.RewardList)});
    for (int stat = 0; stat < 6; ++stat) note({"stat", stat, data.GetUserStat(static_cast<TYPE_STAT_BASE>(stat))});
    for (const auto& worn : data.UserMountEquipment) note({"worn", worn.Get()});
    // An item with a count of zero makes no fact, so a row with none held compares equal to a
    // missing row.
    for (const auto& item : data.UserItem)
        if (item->Count > 0) note({"item", item->Index, item->Count});
    for (const auto& card : data.UserCard)
        if (card->Idx != 0)
            note({"card", card->Idx, card->Count, card->SkillLevel1.Get(), card->SkillLevel2.Get(),
                  card->SkillLevel3.Get(), card->SkillLinkSlot});
    for (const auto& piece : data.UserEquipment)
        if (piece->IsGet) note({"equipment", piece->Index, piece->Count, piece->Level});
    for (const auto& soul : data.UserSoul)
        if (soul->IsGet) note({"soul", soul->Index, soul->Count, soul->Level});
    // The slot number keeps equal links in different slots apart, which would otherwise merge into
    // one fact.
    for (int slot = 0; const auto& link : data.GetLinkPreset(data.SetLinkPreset)) note({"link", slot++, link.Index});
    for (const auto& option : data.DicUserAdvancementOption[data.AdvancementSlot])
        note({"option", option->Tier, option->BuffIdx, option->BuffTier, option->BuffValue, option->IsLock});
    // The counter is not reset between presets: with four cells to a preset, the second one would
    // start at 4.
    for (int slot = 0; const auto& preset : data.ArousalPassiveData)
        for (const auto& cell : preset)
            note({"passive", slot++, cell.IsUnlock(), cell.HeroSkillIdx, cell.ArousalPropIdx});
    for (const auto& summon : data.UserShopSummon)
        if (summon->TypeSummon <= SHOP_SUMMON::ACCESSORLES)
            note({"summon", summon->TypeSummon, summon->Level, summon->Exp, summon->AdsCount});
    for (const auto& product : data.UserShop) note({"product", product->Index, product->Count});
    for (const auto& buff : data.AdBuffList) note({"buff", buff->Type, buff->Count.Get()});
    for (const int banner : data.UserInsideMarketing.RewardList) note({"promotion", banner});
    for (const auto& [name, ban] : data.UserChatBanList) note({"blocked", name});
    return facts;
}

Facts Without(const Facts& one, const Facts& other) {
    Facts rest;
    // The algorithm needs both inputs in the same sorted order, which std::set provides.
    std::ranges::set_difference(one, other, std::inserter(rest, rest.end()));
    return rest;
}

void SendEveryList(WebNetworkManager& network) {
    network.GetNoticeData();
    network.SendGetUseAbilityData();
    network.SendGetUserHeroData();
    network.SendGetUserItemData();
    network.SendGetUserEquipmentData();
    network.SendGetUserHeroLinkData(LINK_PRESET::NONE);
    network.SendGetUserSoulData();
    network.SendGetAdvancementOptionList(ADVANCEMENT_SLOT::NONE);
    network.SendGetArousalPassiveList(-1);
    network.SendGetUserPostList();
    network.SendGetUserSummonDataList();
    network.SendGetTimingPackageData();
    network.SendGetLevelUPPackageList();
    network.SendGetInsideMarketingInfo();
    network.SendGetUserBuffList();
    network.SendUserEventList();
    network.SendGetArenaInfo();
    network.SendGetUserOffLineData();
    network.SendGetUserAttendanceData();
    network.SendGetAttendanceFirstInfo();
    network.SendGetUserDugeontCountList(TYPE_DUNGEON::GOLD);
    // One number is cast to several enums here; the quest lists have their own bound, since QUEST
    // may end before 5.
    for (int kind = 1; kind <= 5; ++kind) {
        network.SendGetUserDugeontList(static_cast<TYPE_DUNGEON>(kind));
        network.SendGetRankingDataList(static_cast<TYPE_RANKING>(kind));
        network.SendGetUserShopDataList(static_cast<SHOP_CATEGORY>(kind));
        if (kind < ToInt(QUEST::END)) network.SendGetUserQuestList(static_cast<QUEST>(kind));
    }
}
