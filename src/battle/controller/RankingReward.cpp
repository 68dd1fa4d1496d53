/*
 * Turns the player's stored arena and ranking data into the title, text, icon and items of a
 * reward popup. Two factories build the value, one from last season's results and one from the
 * present league, and opening it hands the fields to the popup.
 */
#include "battle/controller/RankingReward.h"

#include "engine/core/Format.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerRankings.h"
#include "screens/features/ranking/PopupRankingReward.h"

using namespace Config;
using Zun::GetString;

namespace {

constexpr float kLeagueIconScale = 1.5f;

// The name carries the tier plus one: tier 0 gives icon_arenatier_1.
std::string LeagueIcon(int tier) {
    return Format("icon_arenatier_{0}", tier + 1);
}

std::string LastRankText(TYPE_RANKING ranking) {
    return Format(GetString("common_ranking_reward4"), UserData<PlayerRankings>().GetPrevMyRanking(ranking)->Rank);
}

}  // namespace

RankingReward RankingReward::ForLastSeason(TYPE_RANKING_REWARD kind) {
    const PlayerArena& arena = UserData<PlayerArena>();
    const PlayerRankings& rankings = UserData<PlayerRankings>();
    // Only a reference is held here; the returned reward gets its own copy of the items.
    const std::vector<ItemInfo>& items = rankings.RankingRewardList.at(ToInt(kind));
    const int tier = arena.ArenaPrevMyTier;
    if (kind == TYPE_RANKING_REWARD::LAB) {
        return {GetString("common_ranking_reward"), LastRankText(TYPE_RANKING::DUNGEON), "common_icon_boss_02", 1,
                items};
    }
    if (kind == TYPE_RANKING_REWARD::ARENA_SEASON) {
        // The league's name is looked up with two digits, so tier 0 reads arena_tier_01.
        const std::string league = GetString(Format("arena_tier_{0:D2}", tier + 1));
        return {GetString("arena_rank_06"), Format(GetString("arena_rank_desc_06"), league), LeagueIcon(tier),
                kLeagueIconScale, items};
    }
    // Kinds other than LAB and ARENA_SEASON end here and show the PVP rank.
    return {GetString("arena_rank_07"), LastRankText(TYPE_RANKING::PVP), LeagueIcon(tier), kLeagueIconScale, items};
}

RankingReward RankingReward::ForTierUp(std::vector<ItemInfo> items) {
    return {GetString("arena_rank_05"), GetString("arena_rank_desc_05"),
            LeagueIcon(UserData<PlayerArena>().ArenaMyTier), kLeagueIconScale, std::move(items)};
}

void RankingReward::Open(Action onClose) const {
    // The lambda holds a copy of the whole reward, so a temporary one may be gone by the time the
    // popup is filled.
    const auto show = [*this](PopupRankingReward& popup) { popup.Show(title, desc, icon, iconScale, items); };
    UIHelper::OpenUI<PopupRankingReward>(show, std::move(onClose));
}
