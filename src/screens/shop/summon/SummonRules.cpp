/*
 * Answers questions about summons from the event system, the player's goods and the tables, and
 * logs the summons made. Nothing is kept between calls, so an answer holds for the moment it was
 * asked. The reward check builds on the list of levels already taken in the record it is given.
 */
#include "screens/shop/summon/SummonRules.h"

#include "engine/core/Format.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/analytics/LogHelper.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "player/analytics/Milestones.h"
#include "player/events/ZunEventSystem.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGoods.h"
#include "tables/rows/Define.h"
#include "tables/rows/SummonTables.h"

using namespace ZunAnalyticsProp;

namespace SummonRules {

bool HasLevel(Kind kind) {
    // The kinds without levels are the ones listed, so a kind newly added to the enum counts as
    // having them.
    return kind != Kind::CHARACTER && kind != Kind::PICKUP && kind != Kind::SOUL && kind != Kind::SAPPHIRE;
}

std::optional<float> Discount() {
    const auto event = GameRoot::Instance().EventSystem().GetEventData(Config::TYPE_EVENT::SUMMON_DISCOUNT);
    // An event that is absent or not active gives no value at all, which callers can tell from a
    // discount of 0.
    return event && event->IsEventActive() ? std::optional(event->Value) : std::nullopt;
}

uint64_t TicketCount(Kind kind) {
    if (kind != Kind::SAPPHIRE) return 0;
    return UserData<PlayerGoods>().GetItemCount(Config::TYPE_ITEM::ITEM, Config::SAPPHIRE_SUMMON_TICKET_IDX);
}

int MultiCount() {
    return Zun::Define::Int("summon_cnt2");
}

bool IsSummonLvRewardAble(const UserShopSummonData& record) {
    const auto& rows = Zun::GetTable<Zun::SummonLevel>().DataList();
    // One untaken reward at or below the record's level is enough. At level 3 with 1 and 2 taken,
    // a reward at level 3 gives true, while one at level 4 does not count yet.
    return std::any_of(rows.begin(), rows.end(), [&](const Zun::SummonLevelData& row) {
        return row.type == Config::ToInt(record.TypeSummon) && row.level >= 1 && row.level <= record.Level &&
               row.level_reward_type != 0 && !IsRewardTaken(record, row.level);
    });
}

bool IsRewardTaken(const UserShopSummonData& record, int level) {
    return std::find(record.RewardList.begin(), record.RewardList.end(), level) != record.RewardList.end();
}

std::optional<std::string> SapphireHeroName() {
    Zun::SapphireSummonData season;
    // The check also fills `season`, so the pick is read only after it succeeds.
    if (!GorvaneHelpers::ShopHelper::SummonHelper::SapphireSummonValidate(season)) return std::nullopt;
    return UtilityUI::GetItemName(Config::TYPE_ITEM::CARD, season.i_pick_idx);
}

std::string Description(Kind kind) {
    return Zun::GetString(Format("str_summon_desc{0}", kind));
}

void LogSummon(Kind kind, std::string_view spot, int count) {
    LogEventWithParameter(LogType::SUMMON, spot, StageParameters({{"type", SummonType(kind)}, {"count", count}}));
}

void LogPaidSummon(Kind kind, std::string_view spot, int count, int cost) {
    LogEventWithParameter(LogType::SPEND, GorvaneHelpers::LogHelper::GetSummonCostGoodsName(kind),
                          StageAndLevelParameters({{"type", SummonType(kind)}, {"quantity_iap", cost}}));
    // A paid summon leaves two events, the spend and then the summon itself.
    LogSummon(kind, spot, count);
}

}  // namespace SummonRules
