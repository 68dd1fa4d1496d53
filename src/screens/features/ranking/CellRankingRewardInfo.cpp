/*
 * Turns rows of the ranking reward table into list cells, each with a medal or a line of text for
 * its ranks and the rewards below. DrawBands picks the rows and hands each to DrawInfo on a newly
 * added cell.
 */
#include "screens/features/ranking/CellRankingRewardInfo.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "screens/features/ranking/RewardCells.h"
#include "tables/Tables.h"

REGISTER_COMPONENT(CellRankingRewardInfo);

namespace {

using TYPE_RANK = CellRankingRewardInfo::TYPE_RANK;

constexpr int kMedalCount = 3;

// The row's two conditions fill the localized pattern of its rank type; a type outside the enum
// gives an empty text.
std::string BandText(const Zun::RankingRewardData& row) {
    const auto fill = [&](const char* key) { return Format(Zun::GetString(key), row.condition1, row.condition2); };
    switch (static_cast<TYPE_RANK>(row.rank_type)) {
        case TYPE_RANK::RANK_PERSON: return fill("common_chat_rank1");
        case TYPE_RANK::RANK_PERSON_RANGE: return fill("common_ranking_reward1");
        case TYPE_RANK::RANK_PERCENT: return fill("common_ranking_reward2");
    }
    return "";
}

}  // namespace

void CellRankingRewardInfo::DrawBands(Zun::CellList<CellRankingRewardInfo>& cells, Config::TYPE_DUNGEON content,
                                      int seasonIdx) {
    // Add appends, so the cells of an earlier call must go first. The season has to match exactly
    // here; falling back to season 0 is the caller's task.
    cells.Resize(0);
    for (const Zun::RankingRewardData& row : Zun::GetTable<Zun::RankingReward>().DataList())
        if (row.type == Config::ToInt(content) && row.season_idx == seasonIdx) cells.Add().DrawInfo(row);
}

void CellRankingRewardInfo::DrawInfo(const Zun::RankingRewardData& row) {
    DrawRank(row);
    DrawRewardCells(CellItems, row.Rewards());
}

void CellRankingRewardInfo::DrawRank(const Zun::RankingRewardData& row) {
    const bool isOnePlace = static_cast<TYPE_RANK>(row.rank_type) == TYPE_RANK::RANK_PERSON;
    // A medal needs a single place from 1 to 3: place 2 loads common_icon_ranking_02, while place
    // 4 or a range from 1 to 3 is written out as text.
    const bool hasMedal = isOnePlace && row.condition1 >= 1 && row.condition1 <= kMedalCount;
    ImgIconRank->SetActive(hasMedal);
    TextRank->SetActive(!hasMedal);
    TextRank->SetText(BandText(row));
    if (hasMedal) ImgIconRank->SetSprite(Config::GetUIImage(Format("common_icon_ranking_{0:D2}", row.condition1)));
}
