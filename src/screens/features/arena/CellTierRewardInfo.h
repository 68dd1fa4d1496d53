/*
 * Declares a league row whose three public setters differ only in the reward list that they hand
 * to `SetTierData`.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/RankingTables.h"

class CellItem;
class Image;
class Label;

/// One league in the arena's reward tables.
class CellTierRewardInfo : public Component {
public:
    // Each setter overwrites the whole cell, so the last one called decides which rewards it
    // shows.
    void SetDataGradeUp(const Zun::ArenaData& row) { SetTierData(row, row.PromotionRewards()); }
    void SetDataSeason(const Zun::ArenaData& row) { SetTierData(row, row.SeasonRewards()); }
    void SetDataWin(const Zun::ArenaData& row) { SetTierData(row, row.WinRewards()); }

private:
    void SetTierData(const Zun::ArenaData& row, const std::array<Zun::RewardSlot, 4>& rewards);

    Ref<Image> ImgTierIcon{this, "ImgTierIcon"};
    Ref<Label> TextTitle{this, "TextTitle"};
    RefList<CellItem> ArrCellItem{this, "Reward"};
};
