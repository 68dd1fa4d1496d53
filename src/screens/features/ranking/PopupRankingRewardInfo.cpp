/*
 * Settles which season's bands to list and leaves the drawing to CellRankingRewardInfo.
 */
#include "screens/features/ranking/PopupRankingRewardInfo.h"

#include "screens/features/ranking/CellRankingRewardInfo.h"
#include "tables/Tables.h"

REGISTER_SCREEN(PopupRankingRewardInfo, "UI/Popup/PopupRankingRewardInfo");

void PopupRankingRewardInfo::Show(int seasonIdx, Config::TYPE_DUNGEON type) {
    // Looks up the season's first band; where there is none, season_idx reads 0.
    const int season = Zun::GetTable<Zun::RankingReward>().GetData({seasonIdx, 1}).season_idx;
    CellRankingRewardInfo::DrawBands(_cellRankingRewardInfos, type, season);
}
