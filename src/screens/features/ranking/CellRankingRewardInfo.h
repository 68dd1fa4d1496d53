#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "tables/rows/RankingTables.h"

class CellItem;
class Image;
class Label;

/// The rewards of one band of ranks.
class CellRankingRewardInfo : public Component {
public:
    enum class TYPE_RANK { RANK_PERSON = 0, RANK_PERSON_RANGE = 1, RANK_PERCENT = 2 };

    /// Lists the bands of one content and season.
    static void DrawBands(Zun::CellList<CellRankingRewardInfo>& cells, Config::TYPE_DUNGEON content, int seasonIdx);
    void DrawInfo(const Zun::RankingRewardData& row);

private:
    void DrawRank(const Zun::RankingRewardData& row);

    Ref<Image> ImgIconRank{this, "ImgIconRank"};
    Ref<Label> TextRank{this, "TextRank"};
    RefList<CellItem> CellItems{this, "Reward"};
};
