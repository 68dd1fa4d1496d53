#include <gmock/gmock.h>

#include "screens/shop/odds/Odds.h"
#include "support/ScreenTest.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SummonTables.h"

using testing::ElementsAre;

namespace {

// The server's rolls are held against the same tables in tests/backend/OddsTest.cpp.
class OddsPopupsTest : public ScreenTest {
protected:
    static constexpr int kPool = 9000;

    /// Gives the first level of `kind` a pool of these items and chances, and returns the chances that its popup shows.
    std::vector<std::string> Shown(Config::SHOP_SUMMON kind, const std::vector<std::pair<int, int>>& pool) {
        const int type = Config::ToInt(kind);
        Zun::GetTable<Zun::SummonLevel>().SetData({1, type}, {.level = 1, .type = type, .summon_id = kPool});
        for (int idx = 1; const auto& [item, chance] : pool) {
            Zun::GetTable<Zun::ItemRandom>().SetData({kPool, idx},
                                                     {.group = kPool, .idx = idx, .i_idx = item, .i_prob = chance});
            ++idx;
        }
        Odds::Open(kind, 1);
        Wait(0.5);
        std::vector<std::string> chances;
        for (const Node* value : NodeQuery::FindVisible("CellItem/TextValue"))
            chances.push_back(NodeQuery::Texts(*value).at(0));
        return chances;
    }
};

TEST_F(OddsPopupsTest, HeroChancesAddUpByGradeAndAMissingGradeShowsZero) {
    EXPECT_THAT(
        Shown(Config::SHOP_SUMMON::CHARACTER, {{11101, 100'000}, {51101, 5'000}, {12201, 200'000}, {31101, 50'000}}),
        ElementsAre("30%", "0%", "5%", "0%", "0.5%"));
}

TEST_F(OddsPopupsTest, EquipmentChancesStandOneToAGrade) {
    EXPECT_THAT(Shown(Config::SHOP_SUMMON::WEAPON, {{111, 875'000}, {121, 124'990}, {131, 10}}),
                ElementsAre("87.5%", "12.499%", "0.001%"));
}

}  // namespace
