#include "framework/GameRoot.h"
#include "framework/config/EnumNames.h"
#include "framework/screens/UISystem.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"

namespace {

using Config::Language;
using Config::TYPE_ITEM;

constexpr int kBottomTabs = 6;
/// More than any page has.
constexpr int kMostPageTabs = 6;
constexpr double kOpeningSeconds = 0.5;
/// Long enough for a reward to be shown.
constexpr double kFillingSeconds = 2;

/// Every screen, in each language, on an account with enough of everything that lists are full and numbers long:
/// no text spills out of its label (texts shrink no further than 20 units) or is cut by an edge, none shows its key
/// instead of its words or leaves a `{0}` unfilled, and every character of every text drawn has a glyph.
class EveryScreenFitsTest : public HarnessTest<GameHarness>, public testing::WithParamInterface<Language> {
protected:
    void StockAccount() {
        // As much as a keen player has after some weeks: long numbers, but not absurd ones.
        const std::tuple<TYPE_ITEM, int, std::uint64_t> stock[] = {
            {TYPE_ITEM::GOODS, 1, 300000},   {TYPE_ITEM::GOODS, 2, 900000000}, {TYPE_ITEM::GOODS, 3, 9000000},
            {TYPE_ITEM::GOODS, 4, 20000},    {TYPE_ITEM::ITEM, 1, 50},         {TYPE_ITEM::ITEM, 3, 50},
            {TYPE_ITEM::ITEM, 5, 9000},      {TYPE_ITEM::ITEM, 6, 9000},       {TYPE_ITEM::ITEM, 8, 500},
            {TYPE_ITEM::CARD, 41201, 60},    {TYPE_ITEM::CARD, 21201, 60},     {TYPE_ITEM::CARD, 32201, 5},
            {TYPE_ITEM::EQUIPMENT, 114, 60}, {TYPE_ITEM::EQUIPMENT, 112, 5},   {TYPE_ITEM::SOUL, 1, 4}};
        for (const auto& [type, index, count] : stock) Grant(type, index, count);
        SetProgress({{"level", 120}, {"chapter", 3}, {"stage", 2}, {"stats", 300}, {"skills", 5}, {"tier", 2}});
    }

    void ExpectFits(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_THAT(NodeQuery::MisfitLabels(Root()), testing::IsEmpty());
    }

    void VisitBottomPages() {
        for (int tab = 0; tab < kBottomTabs; ++tab) {
            Tap(fmt::format("HUDBottom/BottomTab{}", tab));
            Wait(kOpeningSeconds);
            ExpectFits(fmt::format("bottom tab {}", tab));
            for (int pageTab = 1; pageTab < kMostPageTabs; ++pageTab) {
                const std::string path = fmt::format("HUDBottom/Tab{}", pageTab);
                if (!IsVisible(path)) break;
                Tap(path + "[0]");
                Wait(kOpeningSeconds);
                ExpectFits(fmt::format("bottom tab {}, page tab {}", tab, pageTab));
            }
        }
        Tap(fmt::format("HUDBottom/BottomTab{}", kBottomTabs - 1));
        ClosePopups();
    }

    /// Popups that show little until a player's move fills them.
    void VisitFilledPopups() {
        const std::pair<const char*, std::vector<const char*>> moves[] = {
            {"a summon of eleven", {"HUDBottom/BottomTab5", "HUDBottom/Tab1[0]", "CellItemSummon[0]/BtnSummon"}},
            {"the skills", {"HUDBottom/BottomTab0", "HUDBottom/Tab0[0]", "BtnSkillPopup"}},
            {"a gift from the mailbox", {"ImgMenuOn", "BtnMail", "PopupMailBox/CellItem[0]/BtnReceive"}}};
        for (const auto& [what, taps] : moves) {
            for (const char* path : taps) {
                Tap(path);
                Wait(kFillingSeconds);
            }
            ExpectFits(what);
            ClosePopups();
        }
    }

    /// Each is opened by itself and closed again, unless it was open before, as the HUD is.
    void VisitEveryScreen() {
        Zun::UISystem& screens = GameRoot::Instance().UISystem();
        for (const auto& entry : Zun::ScreenRegistry::All()) {
            const Zun::UIBase* before = screens.GetUI(*entry.type);
            const bool wasShown = before && before->IsShown();
            Open(entry.className);
            Wait(kOpeningSeconds);
            ExpectFits(entry.className);
            if (!wasShown) screens.CloseUI(*entry.type);
            ClosePopups();
        }
    }
};

TEST_P(EveryScreenFitsTest, KeepsEveryTextInsideItsLabel) {
    StockAccount();
    SetLanguage(GetParam());
    Boot();
    ExpectFits("the title page");
    SignIn();
    ExpectFits("the battle");
    VisitBottomPages();
    VisitFilledPopups();
    VisitEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenFitsTest,
                         testing::Values(Language::en, Language::ko, Language::ja, Language::zh_cht, Language::zh_chs,
                                         Language::th, Language::es, Language::fr, Language::de),
                         [](const auto& info) { return std::string(Config::ToString(info.param)); });

}  // namespace
