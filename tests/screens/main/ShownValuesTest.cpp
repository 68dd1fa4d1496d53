#include <fmt/format.h>

#include <array>
#include <map>
#include <regex>
#include <sstream>

#include "battle/controller/InGameController.h"
#include "engine/core/Value.h"
#include "player/UserDataSystem.h"
#include "server/PlayerMirror.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"

namespace {

using Config::TYPE_ITEM;

constexpr int kSkillTome = 6;
constexpr int kMainHero = Config::MAIN_CHARACTER_IDX;
constexpr int kEmbra = 41201;
/// Enough for the first slot's early levels.
constexpr int kTomes = 50;
constexpr double kPageOpens = 0.5;
/// After a tap and the replies to it.
constexpr double kTapSettles = 0.2;

/// What the player's records hold of a changed value, against what the screen shows of it, without a restart.
class ShownValuesTest : public GameTest {
protected:
    static int SkillLevel(int slot) { return Player().GetUserCard(kMainHero)->GetSkillLevel(slot); }

    void RaiseFirstSkillTo(int level) {
        Tap("BottomTab0");
        Wait(0.4);
        Tap("BtnSkillPopup");
        WaitFor("PopupCharacterSkill/BtnUpGrade");
        for (int raised = SkillLevel(0); raised < level; ++raised) {
            Tap("PopupCharacterSkill/BtnUpGrade");
            WaitForRequests();
            Wait(0.1);
        }
        Tap("PopupCharacterSkill/BtnClose");
        Wait(0.4);
        Tap("BottomTab0");
        Wait(0.4);
    }

    /// The battle bar's level of each of the main hero's skills; its cells count from 1.
    void ExpectBattleBarMatchesRecords(std::string_view where) {
        for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
            const std::string text = fmt::format("HUDMain/CellSkills{}/TextLevel", slot + 1);
            EXPECT_EQ(TextOf(text), fmt::format("Lv.{}", SkillLevel(slot))) << where << ", slot " << slot;
        }
    }
};

TEST_F(ShownValuesTest, ARaisedSkillShowsItsNewLevelOnTheBattleBarInBattleAndArena) {
    SetProgress({{"level", 30}});
    Grant(TYPE_ITEM::ITEM, kSkillTome, kTomes);
    Grant(TYPE_ITEM::CARD, kEmbra, 1);
    SignIn();
    RaiseFirstSkillTo(2);
    ASSERT_EQ(SkillLevel(0), 2);
    ExpectBattleBarMatchesRecords("after the first raise");
    RaiseFirstSkillTo(3);
    ASSERT_EQ(SkillLevel(0), 3);
    ExpectBattleBarMatchesRecords("in battle");

    Tap("BottomTab2");
    Wait(0.6);
    Tap("PageBattle/BtnPVP");
    Wait(0.5);
    Tap("CellPVP/BtnFree");
    Wait(1.5);
    Tap("StartButton");
    WaitUntil([] { return Player().TypeBattle == Config::TYPE_BATTLE::ARENA; });
    WaitFor("HUDMain/ObjEnemyBar");
    ExpectBattleBarMatchesRecords("in the arena");
}

/// A change a player makes through the game, on an account stocked for it.
struct Change {
    const char* name;
    std::vector<std::pair<const char*, int>> progress;
    std::vector<std::tuple<TYPE_ITEM, int, uint64_t>> grants;
    /// Taps, "wait SECONDS" where the game takes its time and "close-popups"; it may leave a page or a popup open,
    /// as the player would.
    std::vector<const char*> taps;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

/// The parts of the main screen that show the player's records, and the bottom pages with their tabs' buttons. The
/// battle's own read-outs and the shop's offers change by themselves and are left out.
constexpr std::array kBars{"HUDTop", "HUDMain/ObjSkillSlot"};
/// The bottom menu, whose tabs also show which page is open.
constexpr const char* kMenu = "HUDBottom/Bar";
constexpr std::array kPages{std::pair{"PageCharacter", "BottomTab0"}, std::pair{"PageGroth", "BottomTab1"},
                            std::pair{"PageBattle", "BottomTab2"},    std::pair{"PageEquipment", "BottomTab3"},
                            std::pair{"PageLinkNew", "BottomTab4"},   std::pair{"PageShop", "BottomTab5"}};

/// What each place shows, by the place's name.
using Shown = std::map<std::string, std::vector<std::string>>;

/// Once a change is made, every place that shows it reads as a fresh start of the game reads it from the server.
class EveryPlaceShowsAChangeTest : public ShownValuesTest, public testing::WithParamInterface<Change> {
protected:
    void SignInHeld() {
        SignIn();
        WaitUntil([] { return !InGameController::Instance().IsPause; });
        InGameController::Instance().IsPause = true;
        WaitForRequests();
    }

    void Make(const Change& change) {
        for (const char* tap : change.taps) {
            if (std::string_view(tap).starts_with("wait ")) {
                Wait(std::stod(tap + 5));
                continue;
            }
            if (std::string_view(tap) == "close-popups") {
                ClosePopups();
                continue;
            }
            Tap(tap);
            WaitForRequests();
            Wait(kTapSettles);
        }
    }

    /// What it shows, a line for each visible node with its picture and its text, without its place on screen; the
    /// times that count down, such as "4d17h59m39s", are left out, since they move on by themselves.
    std::vector<std::string> WhatShows(std::string_view place) const {
        static const std::regex kPlace(R"( \(-?[0-9.]+,-?[0-9.]+ [0-9.]+x[0-9.]+\))");
        static const std::regex kCountdown("([0-9]+[dhms])+");
        const auto found = NodeQuery::FindVisible(place);
        if (found.empty()) return {};
        std::vector<std::string> lines;
        std::istringstream tree(NodeQuery::Tree(*found.front()));
        for (std::string line; std::getline(tree, line);)
            lines.push_back(std::regex_replace(std::regex_replace(line, kPlace, ""), kCountdown, "(time)"));
        return lines;
    }

    /// What the bars show where the player stands, and the page that the change left open once its popups have
    /// closed; then what each page shows, opened in turn.
    Shown Look(bool whereThePlayerIs) {
        Shown shown;
        if (whereThePlayerIs) {
            for (const char* bar : kBars) shown[fmt::format("{}, at once", bar)] = WhatShows(bar);
        }
        ClosePopups();
        Wait(kPageOpens);
        for (const auto& [page, tab] : kPages) {
            if (!whereThePlayerIs || !IsVisible(page)) continue;
            shown[fmt::format("{}, left open", page)] = WhatShows(page);
            Tap(tab);
            Wait(kPageOpens);
        }
        for (const auto& [page, tab] : kPages) {
            if (!IsVisible(page)) Tap(tab);
            Wait(kPageOpens);
            WaitForRequests();
            shown[page] = WhatShows(page);
            for (const char* bar : kBars) shown[fmt::format("{} under {}", bar, page)] = WhatShows(bar);
            shown[fmt::format("{} under {}", kMenu, page)] = WhatShows(kMenu);
        }
        return shown;
    }
};

/// The name of a place before its comma.
std::string PlaceOf(const std::string& taken) {
    return taken.substr(0, taken.find(','));
}

TEST_P(EveryPlaceShowsAChangeTest, AtOnceAsAfterARestart) {
    const Change& change = GetParam();
    // Cards first, so that the skill levels set with the progress reach them.
    for (const auto& [type, index, count] : change.grants) Grant(type, index, count);
    Value progress = Value::EmptyMap();
    for (const auto& [key, value] : change.progress) progress.Set(key, value);
    if (!change.progress.empty()) SetProgress(progress);
    SignInHeld();
    const Facts before = MirrorOf(Player());
    Make(change);
    ASSERT_FALSE(Without(MirrorOf(Player()), before).empty()) << "the change changed nothing";
    const Shown atOnce = Look(true);

    Restart();
    SignInHeld();
    const Shown fresh = Look(false);
    for (const auto& [taken, shown] : atOnce) {
        const std::string place = PlaceOf(taken);
        if (taken.ends_with(", at once")) {
            EXPECT_EQ(shown, fresh.at(fmt::format("{} under {}", place, kPages.front().first))) << taken;
        } else if (taken.ends_with(", left open")) {
            // The tabs and panels that the change left as they were are kept when the page opens again.
            EXPECT_EQ(shown, atOnce.at(place)) << taken << ", against the page opened again";
        } else {
            EXPECT_EQ(shown, fresh.at(taken)) << taken;
        }
    }
}

constexpr int kGold = Config::ToInt(Config::TYPE_GOODS::GOLD);
constexpr int kExp = Config::ToInt(Config::TYPE_GOODS::EXP);
constexpr int kRuby = Config::ToInt(Config::TYPE_GOODS::RUBY);
constexpr int kSapphire = Config::ToInt(Config::TYPE_GOODS::SAPPHIRE);
constexpr int kEnhanceStone = 5;
constexpr int kBetterSword = 112;
constexpr int kOtherLinkHero = 32201;
constexpr int kFirstSoul = 1;

const Change kChanges[] = {
    {"SkillRaised",
     {{"level", 12}},
     {{TYPE_ITEM::ITEM, kSkillTome, kTomes}},
     {"BottomTab0", "BtnSkillPopup", "PopupCharacterSkill/BtnUpGrade", "PopupCharacterSkill/BtnUpGrade",
      "PopupCharacterSkill/BtnClose"}},
    {"LinkHeroAndItsSkill",
     {{"level", 12}},
     {{TYPE_ITEM::CARD, kEmbra, 3}, {TYPE_ITEM::GOODS, kGold, 100'000}},
     {"BottomTab4", "LinkSlot0", "Card41201", "BtnSetLink", "SkillTab1", "BtnSkillLevelUp", "BtnSetSkill",
      "BtnCloseInfo"}},
    {"CardsExchanged",
     {{"level", 12}},
     {{TYPE_ITEM::CARD, kEmbra, 10}},
     {"BottomTab4", "LinkSlot0", "BtnCardExchaning", "wait 0.5", "BtnExchange", "close-popups", "wait 0.4",
      "BtnCloseInfo"}},
    {"GearEquipped",
     {},
     {{TYPE_ITEM::EQUIPMENT, kBetterSword, 1}},
     {"BottomTab3", "wait 0.4", "Equipment112", "wait 0.4", "BtnMount"}},
    {"GearEnhancedAndEvolved",
     {},
     {{TYPE_ITEM::EQUIPMENT, kBetterSword, 22}, {TYPE_ITEM::ITEM, kEnhanceStone, 500}},
     {"BottomTab3", "wait 0.4", "Equipment111", "wait 0.4", "PopupEquipEnhancement/BtnLevelUp",
      "PopupEquipEnhancement/BtnLevelUp", "PopupEquipEnhancement/Tab1", "BtnPlus",
      "PopupEquipEnhancement/BtnEvolution"}},
    {"SoulUpgraded",
     {},
     {{TYPE_ITEM::SOUL, kFirstSoul, 4}, {TYPE_ITEM::GOODS, kGold, 100'000}},
     // The combat power is counted again a second after a soul changes.
     {"BottomTab3", "wait 0.4", "PageEquipment/Tab3", "Soul1/BtnUpgrade", "wait 1", "PageEquipment/Tab0"}},
    {"PassiveBought",
     {{"level", 60}, {"skills", 5}},
     {{TYPE_ITEM::CARD, kEmbra, 1},
      {TYPE_ITEM::CARD, kOtherLinkHero, 1},
      {TYPE_ITEM::GOODS, kSapphire, 60},
      {TYPE_ITEM::GOODS, kRuby, 6000}},
     {"BottomTab4", "wait 0.4", "Card41201", "wait 0.4", "BtnArousalPassive", "wait 0.4", "PassiveSlot0/ImgBgLock",
      "wait 0.4", "PopupAlert/BtnConfirm", "wait 0.4", "BtnChange", "PopupPassiveSkillUp/BtnClose", "wait 0.4",
      "BtnCloseInfo"}},
    {"HeroLevelled",
     {{"level", 12}},
     {{TYPE_ITEM::GOODS, kGold, 100'000}, {TYPE_ITEM::GOODS, kExp, 20'000}},
     {"BottomTab0", "PageCharacter/BtnLevelUp"}},
    // The levels that open the third skill and the fifth link slot.
    {"HeroLevelledOpensASkill",
     {{"level", 40}},
     {{TYPE_ITEM::GOODS, kGold, 10'000'000}, {TYPE_ITEM::GOODS, kExp, 10'000'000}},
     {"BottomTab0", "PageCharacter/BtnLevelUp"}},
    {"HeroLevelledOpensALinkSlot",
     {{"level", 45}},
     {{TYPE_ITEM::GOODS, kGold, 10'000'000}, {TYPE_ITEM::GOODS, kExp, 10'000'000}},
     {"BottomTab0", "PageCharacter/BtnLevelUp"}},
    {"StatsUpgraded",
     {},
     {{TYPE_ITEM::GOODS, kGold, 100'000}},
     {"BottomTab1", "Stat0/BtnUpgrade", "PageGroth/Tab1", "Stat4/BtnUpgrade", "wait 0.7", "PageGroth/Tab0"}},
    {"HeroesSummoned",
     {},
     {{TYPE_ITEM::GOODS, kRuby, 60'000}},
     {"BottomTab5", "wait 1", "CellItemSummon[0]/BtnSummonOne", "wait 2"}},
    {"PackageBought",
     {{"level", 15}},
     {},
     {"BtnQuickUI", "wait 0.4", "CellShopLevelupPackage/BtnCell", "wait 1",
      "CellShopLevelupPackage/CellItem[0]/CellRewardItem", "wait 2.5", "PageShop/Tab1", "wait 0.5"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, EveryPlaceShowsAChangeTest, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
