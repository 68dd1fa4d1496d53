/*
 * Chooses and opens the odds display for a summon kind, and holds the helpers those displays
 * share. Open sends each kind to its own popup or alert. The popups then use PoolOf to find the
 * group of chances to read, and DrawGrades and Percent to show them.
 */
#include "screens/shop/odds/Odds.h"

#include "engine/core/Format.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellNameValue.h"
#include "framework/screens/UIHelper.h"
#include "player/events/EventHelper.h"
#include "screens/shop/odds/PopupPickupSummonInfo.h"
#include "screens/shop/odds/PopupProbability.h"
#include "screens/shop/odds/PopupProbabilityLevel.h"
#include "screens/shop/odds/PopupSapphireProbabilityInfo.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SummonTables.h"

using Config::SHOP_SUMMON;
using UIHelper::OpenUI;

namespace {

void OpenPickupOdds() {
    std::shared_ptr<PickupSummonEventListData> event;
    GorvaneHelpers::EventHelper::TryGetEventData(Config::TYPE_EVENT::PICKUP_SUMMON_EVENT, event);
    // Without an event record the pointer stays null and nothing opens. The season is copied into
    // the callback, which therefore doesn't depend on the event record.
    if (event) OpenUI<PopupPickupSummonInfo>([season = event->Season](auto& popup) { popup.Show(season); });
}

void OpenSoulOdds() {
    // The soul summon shows a single chance, taken from entry 1 of its level 1 pool, so an alert
    // is enough and the player's level is not used.
    const int chance = Zun::GetTable<Zun::ItemRandom>().GetData({Odds::PoolOf(SHOP_SUMMON::SOUL, 1), 1}).i_prob;
    UIHelper::Alert(
        Zun::GetString("common_soul_prob_info"),
        Format(Zun::GetString("common_soul_prob_info1"), Zun::Utility::FromBasisPoint(static_cast<float>(chance))));
}

}  // namespace

void Odds::Open(SHOP_SUMMON kind, int level) {
    switch (kind) {
        case SHOP_SUMMON::CHARACTER: return OpenUI<PopupProbability>([=](auto& popup) { popup.Show(kind); });
        case SHOP_SUMMON::PICKUP: return OpenPickupOdds();
        case SHOP_SUMMON::SAPPHIRE: return OpenUI<PopupSapphireProbabilityInfo>();
        case SHOP_SUMMON::SOUL: return OpenSoulOdds();
        // The remaining kinds have odds that vary with the level, so this is the one branch that
        // passes it on.
        default: return OpenUI<PopupProbabilityLevel>([=](auto& popup) { popup.Show(kind, level); });
    }
}

std::string Odds::Percent(int chance) {
    return UtilityUI::GetPercentAsFloatingPoint(Zun::Utility::FromBasisPoint(static_cast<float>(chance)));
}

int Odds::PoolOf(SHOP_SUMMON kind, int level) {
    // The key is level first, then kind. Swapping them would look up a different row.
    return Zun::GetTable<Zun::SummonLevel>().GetData({level, Config::ToInt(kind)}).summon_id;
}

void Odds::DrawGrades(Zun::CellList<CellNameValue>& rows, const std::vector<int>& chances) {
    // The grade comes from the position alone: the first chance is grade 1, the second grade 2.
    // Callers must pass the chances in grade order and put a zero where a grade is missing, or
    // later rows get the wrong name and colour.
    int grade = 0;
    rows.Draw(chances, [&grade](CellNameValue& row, int chance) {
        ++grade;
        const std::string color = Config::GetColor(Format("grade{0}", grade)).ToHex();
        const std::string name = Zun::GetString(Format("common_grade{0}", grade));
        row.DrawInfo(Format("<color=#{0}>{1}</color>", color, name), Percent(chance));
    });
}
