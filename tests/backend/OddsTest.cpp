// The chances here are worked out from the tables the way the screens do, and compared with what the server rolls.
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SummonTables.h"
#include "tests/backend/ServerTest.h"

namespace {

/// By outcome.
using Shares = std::map<int, double>;
using Classifier = int (*)(int index);

// Weights in the summon tables are parts per million, so a row of 250,000 adds a share of 0.25.
constexpr double kCertain = 1'000'000;

int Itself(int index) {
    return index;
}
// The ten-thousands of a card's index give its grade: 41201 / 10,000 is 4.
int CardGrade(int index) {
    return index / 10'000;
}
// The tens digit is the grade and the last digit the step, so 114 has grade 1 and step 4.
int EquipmentGrade(int index) {
    return index / 10 % 10;
}
int EquipmentStep(int index) {
    return index % 10;
}

class OddsTest : public ServerTest {
protected:
    OddsTest() {
        Grant(TYPE_GOODS::RUBY, 100'000'000);
        Grant(TYPE_GOODS::SAPPHIRE, 100'000'000);
    }

    // Pulls are returned in the order the server made them, which the guarantee counting below
    // depends on.
    std::vector<int> Summon(int kind, int batches, int size = 99) {
        std::vector<int> pulls;
        for (int batch = 0; batch < batches; ++batch) {
            const Value totals = Do("SummonShop", {{"Type", kind}, {"Count", size}, {"IsAds", false}})["ResultDatas"];
            EXPECT_EQ(totals.Size(), size + 1u) << "the price, then an entry for each pull";
            for (std::size_t entry = 1; entry < totals.Size(); ++entry)
                pulls.push_back(totals.At(entry)["Index"].AsInt());
        }
        return pulls;
    }

    // Several rows can fall into one outcome, so their shares are added up, starting from the zero
    // that the map gives a new key.
    static Shares GroupShares(int group, Classifier classify) {
        Shares shares;
        for (const auto& row : GetTable<Zun::ItemRandom>().DataList())
            if (row.group == group) shares[classify(row.i_idx)] += row.i_prob / kCertain;
        return shares;
    }

    static int Pool(int kind, int level) { return GetTable<Zun::SummonLevel>().GetData({level, kind}).summon_id; }

    /// Each outcome's count must lie within four standard deviations of what is shown.
    static void ExpectOdds(const std::vector<int>& draws, Classifier classify, Shares shown) {
        // For a share of 0.01 and 3960 draws, 39.6 are expected with a deviation of about 6.3, so
        // the count may be off by about 26. The added 1 leaves some room where the share is 0 or 1
        // and the deviation vanishes.
        std::map<int, int> counts;
        for (const int draw : draws) ++counts[classify(draw)];
        // Looking up an outcome that is not shown inserts it with a share of 0, so a draw that
        // should be impossible fails here. This is why the map is taken by value.
        for (const auto& [outcome, count] : counts) EXPECT_GT(shown[outcome], 0) << outcome;
        for (const auto& [outcome, share] : shown) {
            const double expected = share * static_cast<double>(draws.size());
            EXPECT_NEAR(counts[outcome], expected, 4 * std::sqrt(expected * (1 - share)) + 1) << "outcome " << outcome;
        }
    }
};

TEST_F(OddsTest, HeroSoulAndPickupSummons) {
    ExpectOdds(Summon(1, 40), CardGrade, GroupShares(Pool(1, 1), CardGrade));
    ExpectOdds(Summon(6, 20), Itself, GroupShares(Pool(6, 1), Itself));

    Shares pickup;
    // Only rows of the season named by the running event count. Without such an event the map
    // stays empty and the pulls fail as impossible.
    for (const Value reply = Do("GetUserEventList"); const Value& event : reply["EventList"].Items())
        for (const auto& row : GetTable<Zun::PickupEvent>().DataList())
            if (event["EventIndex"] == Value(6) && event["Other"]["season"] == Value(row.season_idx))
                pickup[row.i_idx] = row.i_prob / kCertain;
    ExpectOdds(Summon(5, 40), Itself, pickup);
}

TEST_F(OddsTest, EquipmentSummonsFollowTheirLevel) {
    // Asked again on each call, because the summons in the loop raise it. The measured pulls start
    // once no higher level exists; otherwise they would mix the odds of two levels.
    const auto level = [&] { return Do("GetUserSummonDataList")["SummonList"].At(1)["Level"].AsInt(); };
    while (GetTable<Zun::SummonLevel>().Find({level() + 1, 2})) Summon(2, 5);
    const std::vector<int> pulls = Summon(2, 40);
    ExpectOdds(pulls, EquipmentGrade, GroupShares(Pool(2, level()), EquipmentGrade));
    ExpectOdds(pulls, EquipmentStep, GroupShares(2, EquipmentStep));
}

TEST_F(OddsTest, SapphireSummonsKeepTheirGuarantees) {
    const Value start = Do("GetSapphireSummonData");
    const auto row = GetTable<Zun::SapphireSummon>().GetData(start["Season"].AsInt());
    std::vector<int> atStartingOdds;
    int dry = 0;
    int othersInARow = 0;
    for (const int hero : Summon(7, 50)) {
        // Past this point the odds change, so later pulls would distort the comparison with the
        // starting odds.
        if (dry <= row.prob_change_point) atStartingOdds.push_back(hero);
        dry = CardGrade(hero) == 6 ? 0 : dry + 1;
        // Runs only for a pull of grade 6, which has just set the dry count to 0. Grade 6 pulls of
        // other, other, pick give 1, 2, 0.
        if (dry == 0) othersInARow = hero == row.i_pick_idx ? 0 : othersInARow + 1;
        EXPECT_LE(othersInARow, row.i_pick_point);
    }
    Shares shown;
    // The server shows percentages here, so 2.5 becomes a share of 0.025.
    for (const Value& grade : start["ProbabilityList"].Items())
        shown[grade["Grade"].AsInt()] = grade["Prob"].AsDouble() / 100;
    ExpectOdds(atStartingOdds, CardGrade, shown);
    const Value end = Do("GetSapphireSummonData");
    EXPECT_EQ(end["Count"], Value(dry));
    EXPECT_EQ(end["URSummonCount"], Value(othersInARow));
}

TEST_F(OddsTest, TierOptionsAndPassives) {
    server->Grant(TYPE_ITEM::ITEM, 8, 100'000);
    server->Grant(TYPE_ITEM::CARD, 41201, 1);
    server->SetProgress({{"tier", 7}, {"skills", 5}});
    Do("UpdateArousalPassive", {{"Type", 0}, {"Index", 1}});
    std::vector<int> strengths;
    std::vector<int> grades;
    for (int roll = 0; roll < 150; ++roll) {
        grades.push_back(Do("UpdateArousalPassive", {{"Type", 1}, {"Index", 1}})["PassiveList"].At(0)["Tier"].AsInt());
        for (const Value reply = Do("UpdateAdvancementOption"); const Value& option : reply["OptionList"].Items()) {
            strengths.push_back(option["Tier"].AsInt());
            const auto row =
                GetTable<Zun::AdvancementOptionProb>().GetData({option["Buff_Index"].AsInt(), strengths.back()});
            // The bounds are sorted first, so a row whose min is the larger of the two still
            // describes a range.
            EXPECT_THAT(option["Value"].AsFloat(), testing::AllOf(testing::Ge(std::min(row.min, row.max)),
                                                                  testing::Le(std::max(row.min, row.max))));
        }
    }
    Shares shown;
    // These values are used as shares without scaling. A tier is assigned, not summed, so its rows
    // must agree on the probability.
    for (const auto& row : GetTable<Zun::AdvancementOptionProb>().DataList()) shown[row.tier] = row.prob;
    ExpectOdds(strengths, Itself, shown);
    shown.clear();
    for (const auto& row : GetTable<Zun::Arousal_Passive_Prop>().DataList()) shown[row.idx] = row.prop;
    ExpectOdds(grades, Itself, shown);
}

}  // namespace
