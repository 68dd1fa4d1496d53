/*
 * Checks that the operations listed here take exactly the price found in the tables, and take
 * nothing when they refuse an account that is short. Each case supplies its request, its
 * preparation and its expected price as functions, and one parameterised test runs them all. That
 * test prepares the account, reads what it holds, tries the request if the account is short, then
 * grants the price with a little to spare and compares the holdings around a successful request.
 * Holdings are read back through the server's own replies, so a charge counts only if the player
 * would see it.
 */
#include <functional>

#include "battle/formulas/BattleRelated.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SummonTables.h"
#include "tests/backend/ServerTest.h"

namespace {

using Config::TYPE_STAT_BASE;

// A count of 0 is meaningful: it says that the thing must be left untouched by the operation.
struct Price {
    TYPE_ITEM type;
    int index;
    std::uint64_t count;
};
using Prices = std::vector<Price>;

class PriceTest;

/// One thing that the server charges for.
struct PriceCase {
    const char* name;
    const char* operation;
    /// Read when the tables are loaded, as are the two below.
    std::function<Value()> keys;
    /// Makes the request possible, short of what it costs.
    std::function<void(PriceTest&)> prepare;
    /// What it should cost, from the tables.
    std::function<Prices()> price;
};

// Goods share one item type, and the enum's value serves as the index that tells them apart.
Price Goods(TYPE_GOODS goods, std::uint64_t count) {
    return {TYPE_ITEM::GOODS, ToInt(goods), count};
}
Price Item(int index, std::uint64_t count) {
    return {TYPE_ITEM::ITEM, index, count};
}
Price FromTable(int type, int index, std::uint64_t count) {
    return {static_cast<TYPE_ITEM>(type), index, count};
}

// Adds up the cost of each level left behind: from 1 with a count of 2, the rows of levels 1 and 2
// are paid and the skill ends at 3. The type and index come from the last row read, so the levels
// asked for must share one material. The main hero pays with the material in the table, other
// heroes with their own cards.
Price SkillLevels(int hero, int from, int count) {
    Price price{};
    for (int level = from; level < from + count; ++level) {
        const Zun::CharacterSkillLevelData cost = GetTable<Zun::CharacterSkillLevel>().GetData(level);
        price = hero == Config::MAIN_CHARACTER_IDX
                    ? FromTable(cost.main_m_type, cost.main_m_id, price.count + cost.main_m_value)
                    : Price{TYPE_ITEM::CARD, hero, price.count + cost.link_m_value};
    }
    return price;
}

// The helpers are public because the cases' preparations are free functions and lambdas that get
// the fixture by reference.
class PriceTest : public ServerTest, public testing::WithParamInterface<PriceCase> {
public:
    void Progress(const Value& progress) { server->SetProgress(progress); }
    void Give(const Price& price) { server->Grant(price.type, price.index, price.count); }
    void Events(std::string_view json) { WriteSettings(json); }
    using ServerTest::Do;

    /// What the account holds of one thing, as its lists show it.
    std::uint64_t Holding(const Price& thing) {
        // Each type has its own list to be looked up in. A case priced in a type without a branch
        // fails the test instead of passing with a holding of 0.
        switch (thing.type) {
            case TYPE_ITEM::GOODS: return HoldingOfGoods(static_cast<TYPE_GOODS>(thing.index));
            case TYPE_ITEM::ITEM: return Find(Do("GetUserItemList")["ItemList"], thing.index, "Count");
            case TYPE_ITEM::CARD: return Find(Do("GetUserHeroData")["HeroList"], thing.index, "CardCount");
            case TYPE_ITEM::EQUIPMENT: return Find(Do("GetUserEquipmentData")["EquipmentList"], thing.index, "Count");
            case TYPE_ITEM::SOUL: return Find(Do("GetUserSoulData")["SoulList"], thing.index, "Count");
            default: ADD_FAILURE() << "no list holds type " << ToInt(thing.type); return 0;
        }
    }
    // Keeps the order of the prices, so that results taken at different moments can be compared
    // position by position.
    std::vector<std::uint64_t> Holdings(const Prices& prices) {
        std::vector<std::uint64_t> holdings;
        for (const Price& price : prices) holdings.push_back(Holding(price));
        return holdings;
    }

private:
    std::uint64_t HoldingOfGoods(TYPE_GOODS goods) {
        // Experience is kept with the main hero, not with the account's other goods.
        if (goods == TYPE_GOODS::EXP) return Find(Do("GetUserHeroData")["HeroList"], Config::MAIN_CHARACTER_IDX, "EXP");
        // A new sign-in is used to read the current balance. Anything but gold and rubies is read
        // as sapphires here, so a case priced in further goods needs its own branch.
        const Value account = player.SignIn();
        return account[goods == TYPE_GOODS::GOLD ? "Gold" : goods == TYPE_GOODS::RUBY ? "Ruby" : "Sapphire"].AsUInt64();
    }
    // An index that the list lacks counts as none held, so a price can be measured before the
    // account has ever owned the thing.
    static std::uint64_t Find(const Value& list, int index, const char* key) {
        for (const Value& entry : list.Items())
            if (entry["Index"].AsInt() == index) return entry[key].AsUInt64();
        return 0;
    }
};

const Value kFirstEquipmentRun{{"Type", 1},
                               {"Floor", 1},
                               {"Stage", 5},
                               {"Count", 1},
                               {"Clear", true},
                               {"Season", 0},
                               {"BonusList", Value::List()},
                               {"RemainingHP", 0}};
// Shared by the preparation and the measured request, so that the free entries used up are those
// of the same run.
const Value kGoldRun{{"Type", 3}, {"Floor", 10}, {"Count", 1}, {"Is_ADS", false}};
constexpr int kSword = 114;
/// A link hero of the lowest grade.
constexpr int kPlainHero = 11101;

// The event has to be running for this summon. Holding a ticket from the start also means that, if
// sapphires are short, the refusal is tested with a ticket at hand that must not be taken instead.
void HoldASapphireTicket(PriceTest& test) {
    test.Events(R"({"events": [{"kind": 7, "everyDays": 7, "days": 7}]})");
    test.Give(Item(Config::SAPPHIRE_SUMMON_TICKET_IDX, 1));
}

// The vector is built during static initialisation, before the tables can be read. Anything that
// needs a table therefore stays inside a lambda, and only names and operations are plain values.
const std::vector<PriceCase> kCases{
    {"HeroLevel", "LevelHero",
     [] {
         return Value{{"Count", 3}};
     },
     [](PriceTest&) {},
     [] {
         std::uint64_t gold = 0, exp = 0;
         // Three levels gained from level 1 are paid at the rates of levels 1, 2 and 3; the rate
         // of level 4, where the hero ends, is not part of the price.
         for (int level = 1; level <= 3; ++level) {
             gold += BattleRelated::CharacterLevelUpGold(level);
             exp += BattleRelated::CharacterLevelUpExp(level);
         }
         return Prices{Goods(TYPE_GOODS::GOLD, gold), Goods(TYPE_GOODS::EXP, exp)};
     }},
    {"StatLevel", "LevelUpAbility",
     [] {
         // The price is that of four HP levels starting from 1, with no event reduction.
         return Value{{"Type", 5}, {"Count", 4}};
     },
     [](PriceTest&) {},
     [] { return Prices{Goods(TYPE_GOODS::GOLD, BattleRelated::StatGold(TYPE_STAT_BASE::HP, 1, 4, 0))}; }},
    {"MainHeroSkill", "LevelHeroSkill",
     [] {
         return Value{{"Index", Config::MAIN_CHARACTER_IDX}, {"SkillIndex", 1}, {"Count", 2}};
     },
     [](PriceTest& test) {
         test.Progress({{"level", 10}});
     },
     [] { return Prices{SkillLevels(Config::MAIN_CHARACTER_IDX, 1, 2)}; }},
    {"LinkHeroSkill", "LevelHeroSkill",
     [] {
         return Value{{"Index", kPlainHero}, {"SkillIndex", 2}, {"Count", 1}};
     },
     [](PriceTest& test) {
         // One card makes the hero owned. The price is paid in the same cards, but only the
         // difference in holdings is compared, so this one does not disturb the result.
         test.Give({TYPE_ITEM::CARD, kPlainHero, 1});
     },
     [] { return Prices{SkillLevels(kPlainHero, 1, 1)}; }},
    {"CardExchange", "UpdateUserExchange",
     [] {
         return Value{{"Type", 6}, {"Index", 1}, {"Value", kPlainHero}};
     },
     [](PriceTest&) {},
     [] {
         // The table gives just the amount. The cards taken are those of the hero named in the
         // request.
         const int count = GetTable<Zun::Exchange>().GetData({6, 1}).material_count;
         return Prices{{TYPE_ITEM::CARD, kPlainHero, static_cast<std::uint64_t>(count)}};
     }},
    {"PassiveSlot", "UpdateArousalPassive",
     [] {
         return Value{{"Type", 0}, {"Index", 1}};
     },
     [](PriceTest& test) {
         // Counts only heroes that can be linked: for other rows the first condition fails and the
         // increment is never reached, so exactly the first three such heroes are given.
         int heroes = 0;
         for (const Zun::CharacterData& row : GetTable<Zun::Character>().DataList())
             if (row.link != 0 && heroes++ < 3) test.Give({TYPE_ITEM::CARD, row.idx, 1});
         test.Progress({{"skills", 5}});
     },
     [] {
         const auto& slot = GetTable<Zun::Arousal_Passive_Slot_Condition>().GetData(1);
         return Prices{FromTable(slot.price_type, slot.price_idx, slot.price_count)};
     }},
    {"PassiveRoll", "UpdateArousalPassive",
     [] {
         return Value{{"Type", 1}, {"Index", 1}};
     },
     [](PriceTest& test) {
         for (const Zun::CharacterData& row : GetTable<Zun::Character>().DataList())
             if (row.link != 0) test.Give({TYPE_ITEM::CARD, row.idx, 1});
         test.Progress({{"skills", 5}});
         test.Give(Goods(TYPE_GOODS::SAPPHIRE, 1000));
         // A slot must be opened before it can be rolled. Opening has a price of its own, so the
         // sapphires are granted first, and it happens before the holdings are read, which keeps
         // it out of the measured price.
         test.Do("UpdateArousalPassive", {{"Type", 0}, {"Index", 1}});
     },
     [] { return Prices{Goods(TYPE_GOODS::RUBY, Define::Count("character_skill_arousal_price"))}; }},
    {"EquipmentLevel", "LevelEquipment",
     [] {
         return Value{{"Index", kSword}, {"Count", 2}};
     },
     [](PriceTest& test) {
         test.Give({TYPE_ITEM::EQUIPMENT, kSword, 1});
     },
     [] {
         // The item's order selects which material value of a level row applies. Two levels from 1
         // cost the values in rows 1 and 2.
         const int order = GetTable<Zun::Equipment>().GetData(kSword).order;
         const auto& levels = GetTable<Zun::EquipmentLevel>();
         const int cost = levels.GetData(1).GetMaterialValue(order) + levels.GetData(2).GetMaterialValue(order);
         return Prices{Item(Define::Int("equip_levelup_idx"), cost)};
     }},
    {"Evolution", "EvolutionEquipment",
     [] {
         return Value{{"Index", kSword}, {"Count", 2}};
     },
     [](PriceTest& test) {
         test.Give({TYPE_ITEM::EQUIPMENT, kSword, 1});
     },
     [] {
         // Evolution is paid in copies of the equipment itself, and the amount in the table is for
         // one evolution, so two cost double.
         return Prices{{TYPE_ITEM::EQUIPMENT, kSword, 2 * Define::Count("equip_evolution_value")}};
     }},
    {"SoulLevel", "LevelSoul",
     [] {
         return Value{{"Index", 1}};
     },
     [](PriceTest& test) {
         test.Give({TYPE_ITEM::SOUL, 1, 1});
     },
     [] {
         // Raising a soul from level 1 uses up copies of that same soul.
         const int copies = BattleRelated::SoulUpgradeCount(GetTable<Zun::Soul>().GetData(1), 1);
         return Prices{{TYPE_ITEM::SOUL, 1, static_cast<std::uint64_t>(copies)}};
     }},
    {"TierOptions", "UpdateAdvancementOption", [] { return Value::EmptyMap(); },
     [](PriceTest& test) {
         // The two items expected below are written out for an account at tier 2 and are not read
         // from a table.
         test.Progress({{"tier", 2}});
     },
     [] { return Prices{Item(Config::TIRE_BUFF_CHANGE_ITEM_IDX, 2)}; }},
    {"LastLinkSlot", "UpdateUserHeroLinkData",
     [] {
         // Slots are counted from 0 in the request, so slot 5 is the sixth and its material is
         // found under the link_6 keys, although its level requirement is under link_level_5.
         return Value{{"Slot", 5}};
     },
     [](PriceTest& test) {
         test.Progress({{"level", Define::Int("link_level_5")}});
     },
     [] {
         return Prices{FromTable(Define::Int("link_6_open_material_type"), Define::Int("link_6_open_material_idx"),
                                 Define::Count("link_6_open_material_count"))};
     }},
    {"GiftBox", "UseItems",
     [] {
         // The box is its own price: using one takes one away.
         return Value{{"Index", Define::Int("giftbox_min_item_idx")}, {"Count", 1}};
     },
     [](PriceTest&) {}, [] { return Prices{Item(Define::Int("giftbox_min_item_idx"), 1)}; }},
    {"ShopProduct", "BuyUserShop",
     [] {
         return Value{{"Index", 103}, {"Platform", 0}};
     },
     [](PriceTest&) {},
     [] {
         const Zun::ShopData& product = GetTable<Zun::Shop>().GetData(103);
         return Prices{FromTable(product.price_type, product.price_idx, product.price_value)};
     }},
    {"HeroSummon", "SummonShop",
     [] {
         // Eleven pulls are priced by the second cost column. The preparation clears the events,
         // as a running one could lower the ruby price.
         return Value{{"Type", 1}, {"Count", 11}, {"IsAds", false}};
     },
     [](PriceTest& test) { test.Events(R"({"events": []})"); },
     [] { return Prices{Goods(TYPE_GOODS::RUBY, GetTable<Zun::SummonCost>().GetData(1).cost2)}; }},
    {"SapphireSummonTicket", "SummonShop",
     [] {
         // The same eleven pulls of this kind cost a single ticket while the event runs.
         return Value{{"Type", 7}, {"Count", 11}, {"IsAds", false}};
     },
     [](PriceTest& test) { test.Events(R"({"events": [{"kind": 7, "everyDays": 7, "days": 7}]})"); },
     [] { return Prices{Item(Config::SAPPHIRE_SUMMON_TICKET_IDX, 1)}; }},
    // A ticket pays only for the multi summon: any other pull is paid in sapphires, and the ticket stays.
    {"SapphireSinglePullWithATicketHeld", "SummonShop",
     [] {
         return Value{{"Type", 7}, {"Count", 1}, {"IsAds", false}};
     },
     HoldASapphireTicket,
     [] {
         // The ticket is listed with a count of 0 so that its holding is compared too. With one
         // held and seven spare ones granted, eight must remain.
         return Prices{Goods(TYPE_GOODS::SAPPHIRE, GetTable<Zun::SummonCost>().GetData(7).cost1),
                       Item(Config::SAPPHIRE_SUMMON_TICKET_IDX, 0)};
     }},
    {"SapphireLargestPullWithATicketHeld", "SummonShop",
     [] {
         return Value{{"Type", 7}, {"Count", Define::Int("summon_cnt4")}, {"IsAds", false}};
     },
     HoldASapphireTicket,
     [] {
         return Prices{Goods(TYPE_GOODS::SAPPHIRE, GetTable<Zun::SummonCost>().GetData(7).cost4),
                       Item(Config::SAPPHIRE_SUMMON_TICKET_IDX, 0)};
     }},
    {"TradeBoard", "RewardBurgerQueenEvent",
     [] {
         // The board belongs to an event, so the preparation sets one up before the price is
         // measured.
         return Value{{"Type", 2}};
     },
     [](PriceTest& test) { test.Events(R"({"events": [{"kind": 8, "everyDays": 7, "days": 3}]})"); },
     [] { return Prices{Item(10, Define::Count("event_burgerqueen_2"))}; }},
    {"DungeonTicket", "UpdateDungeonStage", [] { return kFirstEquipmentRun; }, [](PriceTest&) {},
     [] { return Prices{Item(Define::Int("equip_dungeon_ticket"), 1)}; }},
    {"GoldDungeonPastTheFreeEntries", "UpdateGoodsDungeon", [] { return kGoldRun; },
     [](PriceTest& test) {
         // The free entries have to be used up first, or the measured run would cost nothing.
         for (int entry = 0; entry < Define::Int("g_e_dungeon_free_entrance_count"); ++entry)
             test.Do("UpdateGoodsDungeon", kGoldRun);
     },
     [] {
         const std::string key = "g_e_dungeon_add_entrance_material_";
         return Prices{FromTable(Define::Int(key + "type"), Define::Int(key + "idx"), Define::Count(key + "count"))};
     }},
    {"ArenaFight", "ReTryArena",
     [] {
         // Buys a further fight, paid in sapphires; changing the opponent in the next case is paid
         // in rubies.
         return Value{{"ReTryType", 0}};
     },
     [](PriceTest&) {}, [] { return Prices{Goods(TYPE_GOODS::SAPPHIRE, Define::Count("arena_retry_value"))}; }},
    {"ArenaRematch", "MatchingArenaOrReTry",
     [] {
         return Value{{"ReTryType", 1}};
     },
     [](PriceTest&) {}, [] { return Prices{Goods(TYPE_GOODS::RUBY, Define::Count("arena_rematch_value"))}; }},
};

TEST_P(PriceTest, IsChargedInFullAndRefusedWhenShort) {
    const PriceCase& thing = GetParam();
    // Comes before both the price and the first reading, since preparing can itself spend or grant
    // what is measured.
    thing.prepare(*this);
    const Prices prices = thing.price();
    const std::vector<std::uint64_t> before = Holdings(prices);

    // Being short of one part of the price is enough for a refusal. An account that starts with
    // plenty skips the refusal and is only tested for the charge.
    bool isShort = false;
    for (std::size_t i = 0; i < prices.size(); ++i) isShort = isShort || before[i] < prices[i].count;
    if (isShort) {
        EXPECT_NE(Try(thing.operation, thing.keys()), SUCCESS) << "when short of the price";
        EXPECT_EQ(Holdings(prices), before) << "a refusal takes nothing";
    }

    // The spare amount lets an overcharge of up to seven go through and show up as a wrong
    // difference. With the exact price held, it would look like a refusal.
    constexpr std::uint64_t kSpare = 7;
    for (const Price& price : prices) Give({price.type, price.index, price.count + kSpare});
    const std::vector<std::uint64_t> funded = Holdings(prices);
    Do(thing.operation, thing.keys());
    const std::vector<std::uint64_t> after = Holdings(prices);
    // The subtraction is unsigned, so a holding that grew wraps round to a huge number and fails
    // the comparison as well.
    for (std::size_t i = 0; i < prices.size(); ++i)
        EXPECT_EQ(funded[i] - after[i], prices[i].count)
            << "type " << ToInt(prices[i].type) << " index " << prices[i].index;
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryPrice, PriceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

}  // namespace
