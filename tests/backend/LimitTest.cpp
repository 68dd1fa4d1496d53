/*
 * Checks that the server allows an operation exactly as often as its rules say and then refuses it
 * for the right reason. Each row of the table becomes one test: it prepares the player, repeats
 * the operation the allowed number of times, and tries once more for the refusal. Rows read game
 * tables only inside functions, because the rows themselves are built before the tables are
 * loaded. Most preparations stop one step short of a limit and hand out ample goods, so that cost
 * cannot be what refuses.
 */
#include <functional>

#include "backend/rules/Tuning.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SummonTables.h"
#include "tests/backend/ServerTest.h"

namespace {

// LimitCase takes functions of LimitTest, and LimitTest takes LimitCase as its parameter, so one
// of them has to be declared ahead.
class LimitTest;

/// Something that the server allows a number of times and then refuses.
struct LimitCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* operation;
    /// Read before each attempt, once the tables are loaded.
    std::function<Value(LimitTest&)> keys;
    /// Makes the first attempt possible.
    std::function<void(LimitTest&)> prepare;
    // A function because several counts come from the game's tables; 0 means that the very first
    // attempt is refused.
    std::function<int()> allowed;
    // The exact code expected, so a refusal for some other reason fails the test.
    RESULT_TYPE refusal;
};

// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const LimitCase& limit, std::ostream* out) {
    *out << limit.name;
}

/// A link hero of the lowest grade.
constexpr int kPlainHero = 11101;
// A piece of equipment whose own slot is not type 2; the case of the wrong slot relies on that.
constexpr int kSword = 114;
constexpr int kLevelPackage = ToInt(Config::TYPE_PACKAGE::LV_UP_01);
/// The shop's product of the first level package; the second follows it.
constexpr int kFirstLevelPackageProduct = 504;
constexpr int kWeaponSummon = ToInt(Config::SHOP_SUMMON::WEAPON);
/// The daily quest of one skill level.
constexpr int kSkillDailyQuest = 7;
// Nine times this still fits a signed 64-bit number, so a grant on top of a small balance does not
// overflow.
constexpr std::uint64_t kPlenty = 1'000'000'000'000'000'000;

// The table's functions are not members, so the fixture's protected helpers are made public here,
// by `using` or by a forwarding method.
class LimitTest : public ServerTest, public testing::WithParamInterface<LimitCase> {
public:
    using ServerTest::Do;
    void Progress(const Value& progress) { server->SetProgress(progress); }
    void Give(TYPE_ITEM type, int index, std::uint64_t count) { server->Grant(type, index, count); }
    void GiveGoods(TYPE_GOODS goods) { ServerTest::Grant(goods, kPlenty); }
    // Sets the server's clock ahead of `now`; the test itself does not sleep.
    void Wait(int seconds) { SetLocalTime(now.AddSeconds(seconds)); }
    void Settings(std::string_view json) { WriteSettings(json); }
    // Gives one card of every character with a link and then raises the skills. The passive slot
    // opens after this; without it the same request is refused with NOT_CONDITION.
    void GiveLinkHeroes() {
        for (const Zun::CharacterData& row : GetTable<Zun::Character>().DataList())
            if (row.link != 0) Give(TYPE_ITEM::CARD, row.idx, 1);
        Progress({{"skills", 5}});
    }
    /// A store receipt for the product, as the desktop store signs it.
    static Value PackagePurchase(int product) {
        // The billing code comes from the shop's table, so this can be called only once the tables
        // are loaded. The order's name is the same each time, which suits cases whose first
        // purchase is already refused.
        return Receipt(product, GetTable<Zun::Shop>().GetData(product).billcode_aos, "limit-order");
    }
    // Asks the server anew on each call, and needs at least one post in the list.
    int FirstPost() { return Do("GetUserPostList")["PostList"].At(0)["Index"].AsInt(); }

    /// Whatever a case finds while it prepares and needs later.
    int kept = 0;
};

// Names the type of a braced list: a lambda without a declared return type cannot deduce one from
// braces alone.
Value Keys(Value keys) {
    return keys;
}
// Sends the same keys on each attempt, from a copy held in the function; for keys that need
// neither tables nor the server.
auto Fixed(Value keys) {
    return [keys](LimitTest&) { return keys; };
}
auto Once() {
    return [] { return 1; };
}
// The loop of allowed attempts does not run at all, so the refusal must meet the first attempt.
auto Never() {
    return [] { return 0; };
}
// Looks the number up when the test runs, not when the table of cases is built. It keeps only the
// pointer, so the key must be a string literal or live as long.
auto TimesDefined(const char* key) {
    return [key] { return Define::Int(key); };
}
void Nothing(LimitTest&) {}

// Each row gives the name, operation, keys, preparation, allowed count and refusal, in that order.
// Expressions outside a function run during static initialisation, so anything that calls Define
// or GetTable has to stay inside one.
const std::vector<LimitCase> kCases{
    {"PostIsReceivedOnce", "ReceiveUserPost",
     [](LimitTest& test) {
         // Read again before the refused attempt too, so the post already received must still head
         // the list.
         return Keys({{"Index", test.FirstPost()}});
     },
     [](LimitTest& test) {
         test.Do("/ExecuteCoupon", {{"Coupon", "WELCOME"}});
     },
     Once(), ALREADY_POST},
    {"AnExpiredPostIsNotReceived", "ReceiveUserPost",
     [](LimitTest& test) {
         return Keys({{"Index", test.kept}});
     },
     [](LimitTest& test) {
         test.Do("/ExecuteCoupon", {{"Coupon", "WELCOME"}});
         // The index is noted before the clock moves, because the keys are read after the
         // preparation, when the post has already expired.
         test.kept = test.FirstPost();
         test.Wait(Backend::Tuning::kPostLifeSeconds);
     },
     Never(), EMPTY_POST},
    {"OnlyAReceivedPostIsDeleted", "DeleteUserPost",
     [](LimitTest& test) {
         return Keys({{"Index", test.FirstPost()}});
     },
     [](LimitTest& test) {
         test.Do("/ExecuteCoupon", {{"Coupon", "WELCOME"}});
     },
     Never(), NOT_CONDITION},
    {"OnlyAGiftBoxIsOpened", "UseItems", Fixed({{"Index", 1}, {"Count", 1}}),
     [](LimitTest& test) { test.Give(TYPE_ITEM::ITEM, 1, 1); }, Never(), EMPTY_ITEM},
    {"AGiftOpensOnlyAtItsLevel", "UseItems",
     [](LimitTest&) {
         // The player holds this box but is still at the starting level, so the level is what
         // refuses it, not a missing item.
         return Keys({{"Index", Define::Int("giftbox_min_item_idx") + 1}, {"Count", 1}});
     },
     [](LimitTest& test) { test.Give(TYPE_ITEM::ITEM, Define::Int("giftbox_min_item_idx") + 1, 1); }, Never(),
     NOT_ITEM_LIMIT_LEVEL},
    {"AnUnknownCouponIsRefused", "/ExecuteCoupon", Fixed({{"Coupon", "NOSUCHCODE"}}), Nothing, Never(), NOT_COUPON},
    {"ACouponEndsOnItsDay", "/ExecuteCoupon", Fixed({{"Coupon", "OLD"}}),
     [](LimitTest& test) {
         // The coupon is known to the server, so the refusal must speak of its time; a code that
         // is not in the settings gets NOT_COUPON.
         test.Settings(
             R"({"coupons": [{"code": "OLD", "end": "2026-01-01", "rewards": [{"type": 5, "index": 1, "count": 5}]}]})");
     },
     Never(), NOT_TIME_COUPON},
    {"CouponIsRedeemedOnce", "/ExecuteCoupon", Fixed({{"Coupon", "WELCOME"}}), Nothing, Once(), ALREADY_COUPON},
    {"FirstDaysStampIsClaimedOnce", "RewardAttendanceFirst", Fixed({{"Index", 1}}), Nothing, Once(),
     ALREADY_EVENT_ATTENDANCE},
    {"PromotionIsClaimedOnce", "RewardInsideMarketing", Fixed({{"Index", 1}}), Nothing, Once(), ALREADY_REWARD},
    {"HeroLevelStopsAtTheTop", "LevelHero", Fixed({{"Count", 1}}),
     [](LimitTest& test) {
         // One below the top, so the single allowed attempt reaches it and the next would pass it.
         test.Progress({{"level", Define::Int("main_character_level_max") - 1}});
         test.GiveGoods(TYPE_GOODS::GOLD);
         test.GiveGoods(TYPE_GOODS::EXP);
     },
     Once(), NOT_CONDITION},
    {"StatLevelStopsAtTheTop", "LevelUpAbility", Fixed({{"Type", 1}, {"Count", 1}}),
     [](LimitTest& test) {
         test.Progress({{"stats", Define::Int("c_akt_max_level") - 1}});
         test.GiveGoods(TYPE_GOODS::GOLD);
     },
     Once(), NOT_CONDITION},
    {"HeroSkillOpensWithTheLevel", "LevelHeroSkill",
     Fixed({{"Index", Config::MAIN_CHARACTER_IDX}, {"SkillIndex", 3}, {"Count", 1}}), Nothing, Never(),
     HERO_LEVEL_LACK},
    {"EquipmentLevelStopsAtTheTop", "LevelEquipment", Fixed({{"Index", kSword}, {"Count", 1}}),
     [](LimitTest& test) {
         test.Give(TYPE_ITEM::EQUIPMENT, kSword, 1);
         test.Give(TYPE_ITEM::ITEM, Define::Int("equip_levelup_idx"), kPlenty);
         const int top = GetTable<Zun::EquipmentLevel>().DataList().back().level;
         // New equipment starts at level 1, so this brings it to one below the top: with a top of
         // 100, 98 levels lead to 99, and the allowed attempt takes the last.
         test.Do("LevelEquipment", {{"Index", kSword}, {"Count", top - 2}});
     },
     Once(), MAX_EQUIPMENT},
    {"UnownedGearIsNotEnhanced", "LevelEquipment",
     [](LimitTest&) {
         // The last equipment in the table, which this player was never given; the material is
         // plentiful, so only the missing piece can refuse.
         return Keys({{"Index", GetTable<Zun::Equipment>().DataList().back().idx}, {"Count", 1}});
     },
     [](LimitTest& test) { test.Give(TYPE_ITEM::ITEM, Define::Int("equip_levelup_idx"), kPlenty); }, Never(),
     EMPTY_EQUIPMENT},
    {"GearIsWornInItsOwnSlot", "SetEquipmentSlot", Fixed({{"Type", 2}, {"Index", kSword}}),
     [](LimitTest& test) { test.Give(TYPE_ITEM::EQUIPMENT, kSword, 1); }, Never(), NOT_TYPE_EQUIPMENT},
    {"MainHeroSkillStopsAtTheTop", "LevelHeroSkill",
     Fixed({{"Index", Config::MAIN_CHARACTER_IDX}, {"SkillIndex", 1}, {"Count", 1}}),
     [](LimitTest& test) {
         const auto& costs = GetTable<Zun::CharacterSkillLevel>().DataList();
         // The last row of the costs is the top skill level, so this leaves one level to take,
         // paid for with the material that the same row names.
         test.Progress({{"level", 10}, {"skills", costs.back().lv - 1}});
         test.Give(static_cast<TYPE_ITEM>(costs.back().main_m_type), costs.back().main_m_id, kPlenty);
     },
     Once(), NOT_CONDITION},
    {"LinkHeroSkillStopsAtItsGradesTop", "LevelHeroSkill",
     Fixed({{"Index", kPlainHero}, {"SkillIndex", 1}, {"Count", 1}}),
     [](LimitTest& test) {
         test.Give(TYPE_ITEM::CARD, kPlainHero, 1000);
         // The top for heroes of the lowest grade, less one; kPlainHero has to be of that grade
         // for the case to hold.
         test.Progress({{"skills", Define::Int("n_character_max_lv") - 1}});
     },
     Once(), NOT_CONDITION},
    {"TheMainHeroHasNoLinkSkill", "SetHeroSkill", Fixed({{"Index", Config::MAIN_CHARACTER_IDX}, {"SkillIndex", 2}}),
     Nothing, Never(), EMPTY_HERO},
    {"CardsAreExchangedWithinTheirGrade", "UpdateUserExchange",
     Fixed({{"Type", 6}, {"Index", 2}, {"Value", kPlainHero}}),
     [](LimitTest& test) { test.Give(TYPE_ITEM::CARD, kPlainHero, 1000); }, Never(), EMPTY_HERO},
    {"TrialsEndWithTheLastTier", "UpdateAdvancementDungeon", Fixed(Value::EmptyMap()),
     [](LimitTest& test) {
         // Takes the highest index rather than the last row's, so the order of the table does not
         // matter.
         int last = 0;
         for (const Zun::AdvancementData& row : GetTable<Zun::Advancement>().DataList()) last = std::max(last, row.idx);
         test.Progress({{"tier", last - 1}});
     },
     Once(), NOT_CONDITION},
    {"QuestIsClaimedOnce", "CompleteUserQuest",
     [](LimitTest& test) {
         // The claim has to name the current season, which is read from the first quest in the
         // daily list.
         const int day = test.Do("GetUserQuestList", {{"Type", 2}})["Quest"].At(0)["QuestList"].At(0)["Season"].AsInt();
         return Keys({{"Type", 2}, {"Index", kSkillDailyQuest}, {"Season", day}});
     },
     [](LimitTest& test) {
         // The row for level 1 names the material that the first skill level costs; taking that
         // level below is what completes the quest.
         const Zun::CharacterSkillLevelData first = GetTable<Zun::CharacterSkillLevel>().GetData(1);
         test.Progress({{"level", 10}});
         test.Give(static_cast<TYPE_ITEM>(first.main_m_type), first.main_m_id, kPlenty);
         test.Do("LevelHeroSkill", {{"Index", Config::MAIN_CHARACTER_IDX}, {"SkillIndex", 1}, {"Count", 1}});
     },
     Once(), ALREADY_QUEST},
    {"AnAdIsSkippedOnlyForAnAdQuest", "SkipAdsUserQuest", Fixed(Value::EmptyMap()), Nothing, Never(), EMPTY_QUEST},
    {"ASapphireSummonNeedsItsSeason", "SummonShop", Fixed({{"Type", 7}, {"Count", 11}, {"IsAds", false}}),
     [](LimitTest& test) {
         // With no events in the settings no season is running, and the sapphires rule out a
         // refusal over the price.
         test.Settings(R"({"events": []})");
         test.GiveGoods(TYPE_GOODS::SAPPHIRE);
     },
     Never(), NOT_SEASON_TIME},
    {"AdGoldDaily", "ClientReward", Fixed({{"Type", 100001}, {"Chapter", 1}, {"Stage", 1}}), Nothing,
     TimesDefined("ad_gold_limit_value"), MAX_BUFF},
    {"AdBuffDaily", "UpdateBuff", Fixed({{"Type", 21}}), Nothing, TimesDefined("ad_popup_daily_count"), MAX_BUFF},
    {"AdSummonDaily", "SummonShop",
     [](LimitTest& test) {
         // Passes the cooldown before every attempt, the refused one included, so that the daily
         // count refuses and not the cooldown. The next case leaves this out and gets
         // ADS_COOLTIME.
         test.Wait(Backend::Tuning::kSummonAdCooldownSeconds + 1);
         return Keys({{"Type", 1}, {"Count", 1}, {"IsAds", true}});
     },
     Nothing, [] { return GetTable<Zun::SummonCost>().GetData(1).free_value; }, MAX_SUMMON_ADS_COUNT},
    {"AdSummonWaitsForItsCooldown", "SummonShop", Fixed({{"Type", 1}, {"Count", 1}, {"IsAds", true}}), Nothing, Once(),
     ADS_COOLTIME},
    {"GoldDungeonAdEntries", "UpdateGoodsDungeon", Fixed({{"Type", 3}, {"Floor", 10}, {"Count", 1}, {"Is_ADS", true}}),
     Nothing,
     [] { return Define::Int("g_e_dungeon_free_entrance_count") + Define::Int("g_e_dungeon_ad_entrance_count"); },
     LACK_DUNGEON_ADS_COUNT},
    {"LinkSlotOpensWithTheLevel", "SetLinkHero", Fixed({{"Type", 0}, {"Slot", 4}, {"Index", kPlainHero}}),
     [](LimitTest& test) { test.Give(TYPE_ITEM::CARD, kPlainHero, 1); }, Never(), NOT_LINK_SLOT},
    {"LastLinkSlotOpensOnce", "UpdateUserHeroLinkData", Fixed({{"Slot", 5}}),
     [](LimitTest& test) {
         // Exactly the level that slot 5 asks for, which also shows that the limit itself is
         // enough.
         test.Progress({{"level", Define::Int("link_level_5")}});
         test.GiveGoods(TYPE_GOODS::RUBY);
     },
     Once(), ALREADY_LINK_SLOT},
    {"LastLinkSlotNeedsTheLevelBeforeIt", "UpdateUserHeroLinkData", Fixed({{"Slot", 5}}),
     [](LimitTest& test) { test.GiveGoods(TYPE_GOODS::RUBY); }, Never(), HERO_LEVEL_LACK},
    {"PassiveSlotOpensOnce", "UpdateArousalPassive", Fixed({{"Type", 0}, {"Index", 1}}),
     [](LimitTest& test) {
         // Without these heroes the first attempt would already fail, as the next case shows with
         // the sapphires alone.
         test.GiveLinkHeroes();
         test.GiveGoods(TYPE_GOODS::SAPPHIRE);
     },
     Once(), NOT_CONDITION},
    {"PassiveSlotNeedsSkilledHeroes", "UpdateArousalPassive", Fixed({{"Type", 0}, {"Index", 1}}),
     [](LimitTest& test) { test.GiveGoods(TYPE_GOODS::SAPPHIRE); }, Never(), NOT_CONDITION},
    {"ABlockedPlayerIsBlockedOnce", "UpdateChatBanList", Fixed({{"Type", 0}, {"BanUserName", "Tansy"}}), Nothing,
     Once(), DUPLICATION_CHAT_BAN},
    {"ALevelPackageRewardWaitsForItsLevel", "RewardLevelUPPackage",
     Fixed({{"PackageIndex", kLevelPackage}, {"Level", 10}}),
     [](LimitTest& test) { test.Give(TYPE_ITEM::PACKAGE, kLevelPackage, 1); }, Never(), NOT_PACKAGE_LIMIT_LEVEL},
    {"ALevelPackageRewardIsClaimedOnce", "RewardLevelUPPackage",
     Fixed({{"PackageIndex", kLevelPackage}, {"Level", 10}}),
     [](LimitTest& test) {
         test.Give(TYPE_ITEM::PACKAGE, kLevelPackage, 1);
         test.Progress({{"level", 10}});
     },
     Once(), ALREADY_REWARD},
    {"ALevelPackageRewardNeedsThePackage", "RewardLevelUPPackage",
     Fixed({{"PackageIndex", kLevelPackage}, {"Level", 10}}),
     [](LimitTest& test) {
         // The level is reached but no package is given, so the refusal must be for the missing
         // purchase.
         test.Progress({{"level", 10}});
     },
     Never(), NOT_BUY_PACKAGE},
    {"ALevelPackageIsHeldOnce", "BuyUserShop",
     [](LimitTest&) { return LimitTest::PackagePurchase(kFirstLevelPackageProduct); },
     [](LimitTest& test) { test.Give(TYPE_ITEM::PACKAGE, kLevelPackage, 1); }, Never(), MAX_BUY_SHOP},
    {"TheSecondLevelPackageWaitsForTheFirst", "BuyUserShop",
     [](LimitTest&) { return LimitTest::PackagePurchase(kFirstLevelPackageProduct + 1); }, Nothing, Never(),
     NOT_CONDITION},
    {"ASummonLevelRewardWaitsForItsLevel", "SelectSummonShopReward",
     Fixed({{"Type", kWeaponSummon}, {"Level", 2}, {"Index", 1}}), Nothing, Never(), NOT_CONDITION},
    {"ASummonLevelRewardIsClaimedOnce", "SelectSummonShopReward",
     Fixed({{"Type", kWeaponSummon}, {"Level", 2}, {"Index", 1}}),
     [](LimitTest& test) {
         test.GiveGoods(TYPE_GOODS::RUBY);
         // A summon of eleven counts eleven pulls towards the next level.
         const int pullsToLevelTwo = GetTable<Zun::SummonLevel>().GetData({1, kWeaponSummon}).exp;
         // Rounds up to whole summons: if level two needed 25 pulls, the loop would run at 0, 11
         // and 22 and make 33.
         for (int pulls = 0; pulls < pullsToLevelTwo; pulls += 11)
             test.Do("SummonShop", {{"Type", kWeaponSummon}, {"Count", 11}, {"IsAds", false}});
     },
     Once(), ALREADY_REWARD},
    {"LockedTierOptionsAreNotRolled", "UpdateAdvancementOption", Fixed(Value::EmptyMap()),
     [](LimitTest& test) {
         test.Progress({{"tier", 1}});
         // Enough of the item for a roll, so the refusal comes from the lock set below and not
         // from an empty bag.
         test.Give(TYPE_ITEM::ITEM, Config::TIRE_BUFF_CHANGE_ITEM_IDX, 10);
         test.Do("UpdateAdvancementOptionLock", {{"Index", 1}});
     },
     Never(), NOT_CONDITION},
};

TEST_P(LimitTest, IsAllowedSoManyTimesAndThenRefused) {
    const LimitCase& limit = GetParam();
    limit.prepare(*this);
    // The keys are read afresh for each attempt, once more than the allowed count. Do carries the
    // attempts that must succeed, and Try returns the result code of the one that must not.
    for (int attempt = 0; attempt < limit.allowed(); ++attempt) Do(limit.operation, limit.keys(*this));
    EXPECT_EQ(Try(limit.operation, limit.keys(*this)), limit.refusal);
}

// Every case runs on a new fixture object, so `kept` starts at 0 and no case sees what another
// prepared there.
INSTANTIATE_TEST_SUITE_P(EveryLimit, LimitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

}  // namespace
