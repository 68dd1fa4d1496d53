/*
 * Shows the arena's payouts by tab. Three tabs share one list of leagues and differ in the rewards
 * drawn; the fourth swaps in the list of rank bands. A toggle that turns on stores its tab in
 * `_selectTab` and redraws, and the drawing methods follow that field.
 */
#include "screens/features/arena/PopupPVPRewardInfo.h"

#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/LocalizeExtention.h"
#include "screens/features/arena/CellTierRewardInfo.h"
#include "screens/features/ranking/CellRankingRewardInfo.h"
#include "tables/Tables.h"

REGISTER_SCREEN(PopupPVPRewardInfo, "UI/Popup/PopupPVPRewardInfo");

namespace {

/// The arena's bands are the same in every season.
constexpr int kSeason = 0;
/// By tab.
constexpr std::array kGuideKeys{"arena_rank_desc_02", "arena_rank_desc_01", "arena_rank_desc_03", "arena_rank_desc_04"};

}  // namespace

void PopupPVPRewardInfo::OnCreate() {
    UIBase::OnCreate();
    for (int tab = 0; tab < ListToggle.Count(); ++tab) {
        // The position in `ListToggle` is cast to `TAB_TYPE`, so the toggles must be laid out in
        // the enum's order: index 2 selects `WIN`.
        ListToggle[tab]->Changed().Subscribe(this, [this, tab](bool isOn) {
            if (!isOn) return;
            _selectTab = static_cast<TAB_TYPE>(tab);
            DrawInfo();
        });
    }
}

void PopupPVPRewardInfo::Show() {
    ListToggle[Config::ToInt(TAB_TYPE::GRADE_UP)]->SetIsOn(true);
    // Needed when the first toggle is already on, so that turning it on changes nothing the
    // subscription could react to.
    DrawInfo();
}

void PopupPVPRewardInfo::DrawInfo() {
    const bool isRank = _selectTab == TAB_TYPE::RANK;
    GObjReward->SetActive(!isRank);
    GObjRank->SetActive(isRank);
    isRank ? DrawRankList() : DrawRewardList();
    GuideText->SetText(Zun::GetString(kGuideKeys.at(Config::ToInt(_selectTab))));
}

void PopupPVPRewardInfo::DrawRewardList() {
    const auto& leagues = Zun::GetTable<Zun::Arena>().DataList();
    // A reversed copy lists the last table row first: rows 0, 1, 2 become 2, 1, 0.
    const std::vector<Zun::ArenaData> highestFirst(leagues.rbegin(), leagues.rend());
    _listTierReward.Draw(highestFirst, [this](CellTierRewardInfo& cell, const Zun::ArenaData& league) {
        if (_selectTab == TAB_TYPE::GRADE_UP) cell.SetDataGradeUp(league);
        if (_selectTab == TAB_TYPE::SEASON) cell.SetDataSeason(league);
        if (_selectTab == TAB_TYPE::WIN) cell.SetDataWin(league);
    });
}

void PopupPVPRewardInfo::DrawRankList() {
    CellRankingRewardInfo::DrawBands(_listTierRank, Config::TYPE_DUNGEON::PVP, kSeason);
}
