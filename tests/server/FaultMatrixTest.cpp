// Every endpoint of the game meets each way in which a request goes wrong. Whatever happens, the player can go on,
// and what the game believes afterwards is what the server holds.
//
// GORVANE_FAULTS, a list separated by commas, replaces the usual four faults.
#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>

#include "PlayerMirror.h"
#include "battle/controller/InGameController.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "framework/GameRoot.h"
#include "framework/api/Endpoints.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/GameTest.h"

namespace {

using namespace Config;

/// The game ends itself after this one, so it comes last, and its sign-in is the account load that is checked.
constexpr const char* kEndingFault = "status 500";
// The last entry must read exactly like kEndingFault, since Check tells the ending fault apart by
// comparing the strings.
constexpr const char* kUsualFaults = "timeout,garbage,result 1,status 500";
constexpr double kLongFrame = 0.1;
// With kLongFrame this gives the game 300 x 0.1 = 30 seconds to get free of whatever blocks it.
constexpr int kPatientFrames = 300;
constexpr double kSendingPatience = 10;
// It has no row: NewPlayerFaultTest covers it, and the coverage test at the end adds it by hand.
constexpr const char* kNewPlayerEndpoint = "CreatUserAccount";
// SetUp grants 500 of this card, so the rows that link it or set its skill act on a card that the
// player holds.
constexpr int kHeroCard = 41201;

WebNetworkManager& Network() {
    return WebNetworkManager::Instance();
}

UserDataSystem& Data() {
    return GameRoot::Instance().UserData();
}

/// One endpoint, and how the game is brought to send it.
struct Row {
    const char* endpoint;
    // Runs once for each fault, so it has to work from whatever page the previous round left open,
    // and it must lead to a request within kSendingPatience.
    std::function<void(GameHarness&)> reach;
    /// The button that sent it, which must take taps again.
    const char* button = nullptr;
};

using Rows = std::vector<Row>;

/// The node's own control, or else the first one inside it.
const Control* ControlIn(const Node& node) {
    // The search goes depth first in child order. It returns null when there is no control, which
    // ExpectToGoOn reports.
    if (const auto* control = node.GetComponent<Control>()) return control;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Control* inner = ControlIn(node.Child(i))) return inner;
    return nullptr;
}

/// Shows a bottom page unless it is showing already.
void ShowPage(GameHarness& game, std::string_view tab, std::string_view page) {
    if (!game.IsVisible(page)) game.Tap(tab);
    game.Wait(0.5);
}

void TypeInto(GameHarness& game, std::string_view field, const std::string& text) {
    game.Tap(field);
    game.Type(text);
}

// Makes a row's action out of a direct call to the network, without a tap. The manager is looked
// up when the row runs, not when the table is built. Such rows name no button, so only the general
// check for a dead end applies to them.
std::function<void(GameHarness&)> Sends(std::function<void(WebNetworkManager&)> send) {
    return [send = std::move(send)](GameHarness&) { send(Network()); };
}

// The rows of a group run in this order on one player, so a row meets what the rows before it
// spent, mounted or opened. The path tapped last is repeated as the button, which lets
// ExpectToGoOn find the same control again.
Rows HeroRows() {
    return {
        {"LevelHero",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab0", "PageCharacter");
             game.Tap("PageCharacter/BtnLevelUp");
         },
         "PageCharacter/BtnLevelUp"},
        {"LevelUpAbility",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab1", "PageGroth");
             game.Tap("Stat0/BtnUpgrade");
         },
         "Stat0/BtnUpgrade"},
        {"GetUserAbilityData", Sends([](auto& network) { network.SendGetUseAbilityData(); })},
        {"GetUserHeroData", Sends([](auto& network) { network.SendGetUserHeroData(); })},
        {"GetUserItemList", Sends([](auto& network) { network.SendGetUserItemData(); })},
        {"UseItems", Sends([](auto& network) { network.SendUseItems(101, 1); })},
        {"UpdateCombatPower", Sends([](auto& network) { network.SendUpdateCombatPower(); })},
    };
}

Rows EquipmentRows() {
    // Asked at the moment of sending, because the row that mounts 112 runs before the evolution
    // and may have changed the answer.
    const auto weapon = [] { return Data().GetUserMountEquipmentIdx(TYPE_EQUIPMENT::WEAPON); };
    return {
        {"GetUserEquipmentData", Sends([](auto& network) { network.SendGetUserEquipmentData(); })},
        {"GetUserSoulData", Sends([](auto& network) { network.SendGetUserSoulData(); })},
        {"GetUserHeroLinkData", Sends([](auto& network) { network.SendGetUserHeroLinkData(LINK_PRESET::NONE); })},
        {"LevelSoul",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab3", "PageEquipment");
             game.Tap("PageEquipment/Tab3");
             game.Tap("Soul1/BtnUpgrade");
         },
         "Soul1/BtnUpgrade"},
        {"SetEquipmentSlot", Sends([=](auto& network) { network.SendSetEquipmentSlot(TYPE_EQUIPMENT::WEAPON, 112); })},
        {"LevelEquipment",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab3", "PageEquipment");
             game.Tap("PageEquipment/Tab0");
             game.Tap("Equipment111");
             game.Wait(0.4);
             game.Tap("PopupEquipEnhancement/BtnLevelUp");
         },
         "PopupEquipEnhancement/BtnLevelUp"},
        {"EvolutionEquipment", Sends([=](auto& network) { network.SendEvolutionEquipment(weapon(), 1); })},
        {"SetLinkHero",
         Sends([](auto& network) { network.SendSetLinkHero(LINK_MOUNT::MOUNT, LINK_SLOT::LINK_1, kHeroCard); })},
        {"UpdateUserHeroLinkData", Sends([](auto& network) { network.SendUpdateUserHeroLinkData(LINK_SLOT::LINK_6); })},
    };
}

Rows SkillRows() {
    return {
        {"LevelHeroSkill",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab0", "PageCharacter");
             game.Tap("BtnSkillPopup");
             game.Wait(0.4);
             game.Tap("BtnUpGrade");
         },
         "BtnUpGrade"},
        {"SetHeroSkill", Sends([](auto& network) { network.SendSetHeroSkill(kHeroCard, SKILL_SLOT::SKILL_1); })},
        {"GetAdvancementOptionList",
         Sends([](auto& network) { network.SendGetAdvancementOptionList(ADVANCEMENT_SLOT::NONE); })},
        {"UpdateAdvancementOptionLock",
         Sends([](auto& network) { network.SendUpdateAdvancementOptionLock(TIER_ADVANCEMENT::IRON); })},
        {"UpdateAdvancementOption", Sends([](auto& network) { network.SendUpdateAdvancementOption(); })},
        {"UpdateAdvancementDungeon", Sends([](auto& network) { network.SendUpdateAdvancementDungeon(); })},
        {"GetArousalPassiveList", Sends([](auto& network) { network.SendGetArousalPassiveList(-1); })},
        {"UpdateArousalPassive", Sends([](auto& network) { network.SendUpdateArousalPassive(0, 0); })},
    };
}

Rows BattleRows() {
    return {
        {"Hunter", Sends([](auto& network) { network.SendHunter(5); })},
        {"UpdateHunterStage", Sends([](auto& network) { network.SendUpdateHunterStage(1, 1); })},
        {"GetUserDugeontList", Sends([](auto& network) { network.SendGetUserDugeontList(TYPE_DUNGEON::GOLD); })},
        {"GetUserDugeontCountList",
         Sends([](auto& network) { network.SendGetUserDugeontCountList(TYPE_DUNGEON::GOLD); })},
        {"UpdateDungeonStage", Sends([](auto& network) {
             // Set again for each fault, since a reload between two rounds may have replaced the
             // battle data.
             Data().DungeonBattleData.DungeonPlayTicket = 1;
             network.SendUpdateDungeonStage(TYPE_DUNGEON::EQUIPMENT, true, {}, 0);
         })},
        {"UpdateGoodsDungeon",
         Sends([](auto& network) { network.SendUpdateGoodsDungeon(TYPE_DUNGEON::GOLD, 5, false); })},
        {"GetArenaInfo", Sends([](auto& network) { network.SendGetArenaInfo(); })},
        {"MatchingArenaOrReTry",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab2", "PageBattle");
             game.Tap("PageBattle/BtnPVP");
             game.Wait(0.5);
             game.Tap("CellPVP/BtnFree");
         },
         "CellPVP/BtnFree"},
        {"UpdateArena", Sends([](auto& network) { network.SendUpdateArena(true, 10); })},
        {"ReTryArena", Sends([](auto& network) { network.SendBuyingArenaTryCount(); })},
        {"GetRankingDataList", Sends([](auto& network) { network.SendGetRankingDataList(TYPE_RANKING::LEVEL); })},
        {"UpdateUserRankingData",
         Sends([](auto& network) { network.SendUpdateUserRankingData(TYPE_RANKING::LEVEL, 1); })},
    };
}

Rows MailAndQuestRows() {
    // Shared with the lambdas in a table that lives until the program ends, so the vector stays
    // valid even for a late reply. What lands in it is not checked.
    const auto rewards = std::make_shared<std::vector<ItemInfo>>();
    return {
        {"GetUserPostList", Sends([](auto& network) { network.SendGetUserPostList(); })},
        {"ReceiveUserPost", Sends([=](auto& network) { network.SendReceiveUserPost(1, rewards); })},
        {"DeleteUserPost", Sends([](auto& network) { network.SendDeleteUserPost(1); })},
        {"GetUserQuestList", Sends([](auto& network) { network.SendGetUserQuestList(QUEST::DAILY); })},
        {"UpdateUserQuestCount",
         Sends([](auto& network) { network.SendUpdateUserQuestCount(TYPE_QUEST::PLAY_TIME, 1); })},
        {"CompleteUserQuest",
         Sends([](auto& network) { network.SendCompleteUserQuest(QUEST::ALWAYS, Data().GetQuestAlways()->Index); })},
        {"GetUserAttendanceData", Sends([](auto& network) { network.SendGetUserAttendanceData(); })},
        {"GetAttendanceFirstInfo", Sends([](auto& network) { network.SendGetAttendanceFirstInfo(); })},
        {"RewardAttendanceFirst", Sends([](auto& network) { network.SendRewardAttendanceFirst(1); })},
        {"GetUserOffLineData", Sends([](auto& network) { network.SendGetUserOffLineData(); })},
        {"UpdateLogOutData", Sends([](auto& network) { network.SendUpdateLogOutData(); })},
    };
}

Rows ShopRows() {
    return {
        {"GetUserShopDataList", Sends([](auto& network) { network.SendGetUserShopDataList(SHOP_CATEGORY::GOODS); })},
        {"BuyUserShop",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab5", "PageShop");
             game.Tap("PageShop/Tab2");
             game.Wait(0.2);
             game.Tap("CellItemPackage[1]/BtnCell");
         },
         "CellItemPackage[1]/BtnCell"},
        {"GetUserSummonDataList", Sends([](auto& network) { network.SendGetUserSummonDataList(); })},
        {"SummonShop",
         [](GameHarness& game) {
             ShowPage(game, "BottomTab5", "PageShop");
             game.Tap("PageShop/Tab1");
             game.Wait(0.2);
             game.Tap("CellItemSummon[0]/BtnSummonOne");
         },
         "CellItemSummon[0]/BtnSummonOne"},
        {"SelectSummonShopReward",
         Sends([](auto& network) { network.SendSelectSummonShopReward(SHOP_SUMMON::WEAPON, 2, 1); })},
        {"GetTimingPackageData", Sends([](auto& network) { network.SendGetTimingPackageData(); })},
        {"GetLevelUPPackageList", Sends([](auto& network) { network.SendGetLevelUPPackageList(); })},
        {"RewardLevelUPPackage", Sends([](auto& network) { network.SendRewardLevelUPPackage(2, 10); })},
        {"GetInsideMarketingInfo", Sends([](auto& network) { network.SendGetInsideMarketingInfo(); })},
        {"RewardInsideMarketing", Sends([](auto& network) { network.SendRewardInsideMarketing(1); })},
    };
}

Rows EventRows() {
    const auto rewards = std::make_shared<std::vector<ItemInfo>>();
    return {
        {"GetUserBuffList", Sends([](auto& network) { network.SendGetUserBuffList(); })},
        {"UpdateBuff",
         [](GameHarness& game) {
             // The slots are tried in order and the first free one is tapped; with none free,
             // nothing is sent and the wait in Inject runs out. The row names slot 0 as its
             // button, and ExpectToGoOn skips the button while it is hidden.
             game.Tap("HUDMain/BtnAdd");
             game.Wait(0.4);
             // A buff that a lost reply started has no button until it ends.
             for (const char* slot : {"CellSlot0/BtnAdd", "CellSlot1/BtnAdd", "CellSlot2/BtnAdd"})
                 if (game.IsVisible(slot)) return game.Tap(slot);
         },
         "CellSlot0/BtnAdd"},
        {"ClientReward", Sends([](auto& network) { network.SendClientReward(TYPE_CLIENT_REWARD::GOLD, 1, 1); })},
        {"SkipAdsUserQuest", Sends([](auto& network) { network.SendSkipAdsUserQuest(); })},
        {"UpdateUserExchange",
         Sends([=](auto& network) { network.SendExchange(TYPE_ITEM::CARD_GRADE, 4, 41201, rewards); })},
        {"UpdateTutorial", Sends([](auto& network) { network.SendUpdateTutorial(1, 1); })},
        {"GetUserEventList", Sends([](auto& network) { network.SendUserEventList(); })},
        {"GetSapphireSummonData", Sends([](auto& network) { network.SendGetSapphireSummonData(); })},
        {"GetBurgerQueenEventInfo", Sends([](auto& network) { network.SendGetBurgerQueenEventInfo(); })},
        {"RewardBurgerQueenEvent",
         Sends([](auto& network) { network.SendRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1); })},
        {"BonusRewardBurgerQueenEvent",
         Sends([=](auto& network) { network.SendBonusRewardBurgerQueenEvent(TYPE_BURGERQUEEN::TYPE_1, 1, rewards); })},
    };
}

Rows AccountRows() {
    return {
        {"GetUserAccountData",
         [](GameHarness& game) {
             // Inject arms the fault before this runs, so the account load of the new sign-in is
             // the one that meets it.
             game.Restart();
             game.Tap("BtnTabToStart");
         }},
        {"ExecuteCoupon",
         [](GameHarness& game) {
             game.Open("PopupCoupon");
             TypeInto(game, "InputCoupon", "WELCOME");
             game.Tap("PopupCoupon/BtnConfirm");
         },
         "PopupCoupon/BtnConfirm"},
        // Sent when the guest links a sign-in that another account holds.
        {"UpdateUserAccount", Sends([](auto& network) { network.SendUpdateUserAccount("linked"); })},
        {"DeleteUserAccount",
         [](GameHarness& game) {
             game.Open("PopupDeleteAccount");
             game.Wait(0.5);
             TypeInto(game, "InputContent", "delete");
             game.Tap("BtnDelete");
         },
         "BtnDelete"},
        {"UpdateChatBanList",
         Sends([](auto& network) { network.SendUpdateChatBanList("Nobody", TYPE_CHAT_BAN::BAN); })},
        {"GetBanUserInfo", Sends([](auto& network) { network.SendGetBanUserInfo(); })},
        {"GetNoticeData", Sends([](auto& network) { network.GetNoticeData(); })},
        {"GetServerBreakingInfo", Sends([](auto& network) { network.GetServerBreakingInfo(); })},
        {"GetTableList", Sends([](auto& network) { network.SendGetTableList(); })},
    };
}

// Built on first use and kept, so references to its rows stay valid. The keys are the parameters
// of FaultMatrixTest, and at() throws on a name that is not here.
const std::map<std::string, Rows>& Groups() {
    static const std::map<std::string, Rows> groups{
        {"Hero", HeroRows()},
        {"Equipment", EquipmentRows()},
        {"Skills", SkillRows()},
        {"Battle", BattleRows()},
        {"MailAndQuests", MailAndQuestRows()},
        {"Shop", ShopRows()},
        {"Events", EventRows()},
        {"Account", AccountRows()},
    };
    return groups;
}

std::vector<std::string> Faults() {
    // An unset variable gives the usual four. A set one replaces them whole, in its own order, and
    // its entries keep their inner space, as in "result 1".
    const char* chosen = std::getenv("GORVANE_FAULTS");
    return Strings::Split(chosen ? chosen : kUsualFaults, ',');
}

/// The answers to a GET are JSON, which has no result code to refuse with.
bool IsJson(std::string_view endpoint) {
    return Api::Find(endpoint)->method == Api::Method::Get;
}

// Takes one group of rows through the faults. SetUp runs once for the group, not for each row, so
// its rows share one player. For each row and fault, Check clears the popups, lets Inject send the
// request and sign in again if the game was thrown out, and then asks ExpectToGoOn whether play
// can continue. The ending fault also compares two snapshots of the player data.
class FaultMatrixTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // A rich player, for whom every operation can succeed.
        for (int goods = 1; goods <= ToInt(TYPE_GOODS::MILEAGE); ++goods) Grant(TYPE_ITEM::GOODS, goods, 1'000'000'000);
        for (int item = 1; item <= SAPPHIRE_SUMMON_TICKET_IDX; ++item) Grant(TYPE_ITEM::ITEM, item, 10'000);
        Grant(TYPE_ITEM::CARD, kHeroCard, 500);
        Grant(TYPE_ITEM::SOUL, 1, 500);
        // Progress and grants are in place before SignIn, so the first account load already meets
        // them.
        SetProgress({{"chapter", 3}, {"stage", 1}, {"level", 100}, {"tier", 1}, {"stats", 50}});
        SignIn();
        ReadEveryList();
    }

    void Check(const Row& row) {
        for (const std::string& fault : Faults()) {
            if (IsJson(row.endpoint) && fault.starts_with("result")) continue;
            SCOPED_TRACE(fmt::format("{} meets {}", row.endpoint, fault));
            // The whole text is compared: another status, such as 503, counts as a fault that need
            // not end the game.
            const bool ends = fault == kEndingFault;
            // A request whose reply was lost is applied, and may have opened a popup over the screen.
            ClosePopups();
            // Must be taken before Inject. It is compared with what the server holds after the
            // reload, so the request that met the ending fault must not have changed any of these
            // facts. Other faults need no snapshot and get an empty one.
            const Facts believed = ends ? FrozenMirror() : Facts{};
            Inject(row, fault);
            if (ends) {
                EXPECT_TRUE(reloaded_) << "the game went on after a status that ends it";
                ExpectMirrorToEqual(believed);
            } else if (reloaded_) {
                // ExpectMirrorToEqual reads the lists itself; after any other reload they are read
                // here, for the rounds that follow.
                ReadEveryList();
            }
            // The sign-in in Inject lets the opening popups appear, so they are closed before the
            // button and the screen are judged.
            if (reloaded_) CloseOpeningPopups();
            ExpectToGoOn(row);
        }
    }

private:
    long Sent(const std::string& endpoint) const { return std::ranges::count(Requests(), endpoint); }

    // Arms the fault, brings the game to send the request and waits until it is over. The count is
    // noted and the fault armed before reach, which may send at once. Afterwards reloaded_ tells
    // Check whether a new sign-in was needed.
    void Inject(const Row& row, const std::string& fault) {
        const long before = Sent(row.endpoint);
        FailNext(row.endpoint, fault);
        row.reach(*this);
        // A tap may send only some frames later, and WaitForRequests alone could return before
        // anything was sent.
        WaitUntil([&] { return Sent(row.endpoint) > before; }, fmt::format("a request to {}", row.endpoint),
                  kSendingPatience);
        WaitForRequests();
        reloaded_ = !GameRoot::Instance().IsGameLoaded() || IsVisible("PageIntro");
        if (reloaded_) SignIn({.popups = true});
    }

    /// Reads the lists that the game reads only as their screens open, so that each snapshot has them all.
    void ReadEveryList() {
        SendEveryList(Network());
        WaitForRequests();
    }

    /// What the game believes, once the kills so far are reported and the battle stands still.
    Facts FrozenMirror() {
        InGameController& battle = InGameController::Instance();
        // The pause comes first, so that no further kill is earned between the report and the
        // snapshot. Without the report, kills that the server has not heard of could show up as a
        // difference. The battle is still paused on return, and ExpectMirrorToEqual lifts that.
        battle.IsPause = true;
        battle.SendHunter(/*send=*/true);
        WaitForRequests();
        return MirrorOf(Data());
    }

    /// Right after the account load, before the battle has had time to earn anything.
    void ExpectMirrorToEqual(const Facts& believed) {
        // Called for its pause and its report; the snapshot it returns is dropped, since the lists
        // are read only afterwards.
        FrozenMirror();
        ReadEveryList();
        const Facts server = MirrorOf(Data());
        // Compared both ways, so that a fact held by one side alone is reported under the side
        // that holds it.
        EXPECT_THAT(Without(believed, server), testing::IsEmpty()) << "the game believed these";
        EXPECT_THAT(Without(server, believed), testing::IsEmpty()) << "the server holds these";
        // ExpectToGoOn counts a paused battle as blocked, so the pause must end here.
        InGameController::Instance().IsPause = false;
    }

    // Passes if the row's button takes taps again and the game gets free within the patient
    // frames. A button that is no longer visible is not judged.
    void ExpectToGoOn(const Row& row) {
        if (row.button && IsVisible(row.button)) {
            Wait(0.5);
            if (IsVisible(row.button)) {
                const Control* control = ControlIn(Find(row.button));
                // ASSERT_TRUE leaves the function on a null control, which keeps the next line
                // from using it and also skips the search for a dead end.
                ASSERT_TRUE(control) << row.button << " takes no taps";
                EXPECT_TRUE(control->Interactable()) << row.button << " stays disabled";
            }
        }
        Zun::UISystem& screens = GameRoot::Instance().UISystem();
        for (int frame = 0; frame < kPatientFrames; ++frame) {
            // Tested before the back button is pressed, so a game that is already free keeps its
            // open popups.
            if (!screens.IsLocked() && !IsVisible("PageLoading") && !InGameController::Instance().IsPause) return;
            screens.ClosePopupBackBtn();
            Step(kLongFrame);
        }
        ADD_FAILURE() << "A dead end:\n" << NodeQuery::Tree(screens.UIRoot());
    }

    bool reloaded_ = false;
};

TEST_P(FaultMatrixTest, EachFaultLeavesThePlayerAbleToGoOnWithTheServersState) {
    // A failed EXPECT does not stop the loop, so the later rows still run.
    for (const Row& row : Groups().at(GetParam())) Check(row);
}

// A new group must be named here as well as in Groups: the coverage test reads only the map, so it
// would not notice a group that is not run.
INSTANTIATE_TEST_SUITE_P(EveryEndpoint, FaultMatrixTest,
                         testing::Values("Hero", "Equipment", "Skills", "Battle", "MailAndQuests", "Shop", "Events",
                                         "Account"),
                         [](const auto& info) { return info.param; });

/// The new account is made before there is a game to go back to, so each fault has a new player of its own.
class NewPlayerFaultTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Serves both attempts. The extra second lets the screen settle before the test looks at
    // whether the popup is still there.
    void SubmitName(const std::string& name) {
        TypeInto(*this, "FieldName", name);
        Tap("BtnCreate");
        WaitForRequests();
        Wait(1);
    }
};

TEST_P(NewPlayerFaultTest, TheNameCanBeSentAgainAndTheGameLoads) {
    ReachTheNameField();
    FailNext(kNewPlayerEndpoint, GetParam());
    SubmitName("Ada");
    // If the popup is still open, the same form must work a second time. If it is gone, SignIn
    // alone has to get the player into the game.
    if (IsVisible("PopupGenerateName")) {
        EXPECT_TRUE(Find("BtnCreate").GetComponent<Button>()->Interactable());
        SubmitName("Ada");
    }
    SignIn();
    // Either name will do, so the test does not demand that the typed one outlived the fault; what
    // counts is that an account is loaded.
    EXPECT_THAT(Data().Name.Get(), testing::AnyOf("Ada", "Tester"));
    EXPECT_FALSE(GameRoot::Instance().UISystem().IsLocked());
}

// Faults() is called while the tests are registered, so GORVANE_FAULTS must be set before the
// program starts. Test names allow no spaces: "status 500" becomes status500, and two faults that
// differ only in such characters would clash.
INSTANTIATE_TEST_SUITE_P(EachFault, NewPlayerFaultTest, testing::ValuesIn(Faults()), [](const auto& info) {
    std::string name = info.param;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

// Compares the rows with the endpoint table in both directions. insert fails on a name that is
// already there, which finds duplicates; erase returns 0 for an endpoint without a row; and what
// is left at the end are rows whose name no endpoint has.
TEST(FaultMatrixRowsTest, CoverEveryEndpointOnce) {
    std::set<std::string_view> rows{kNewPlayerEndpoint};
    for (const auto& [name, group] : Groups())
        for (const Row& row : group) EXPECT_TRUE(rows.insert(row.endpoint).second) << row.endpoint << " twice";
    for (const Api::Endpoint& endpoint : Api::All())
        EXPECT_TRUE(rows.erase(endpoint.Name())) << "No row reaches " << endpoint.Name();
    EXPECT_THAT(rows, testing::IsEmpty()) << "rows of no endpoint";
}

}  // namespace
