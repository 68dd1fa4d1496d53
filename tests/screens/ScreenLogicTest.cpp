/*
 * Walks one booted account through a table of states and checks, after each step, which red dots
 * are lit and which buttons can be pressed. The checks are built first as named closures and run
 * later, so they may point at nodes of popups that are not open yet. PlayThrough then reaches each
 * row's state on top of what the rows before it left behind: gold, cards, open popups and claimed
 * rewards all carry over. The order of the rows is therefore part of the test, and moving or
 * removing one changes what the later ones start from. One table covers badges, the other covers
 * buttons that spend or claim.
 */
#include "engine/ui/Button.h"
#include "player/badges/RedDotSystem.h"
#include "support/GameTest.h"
#include "tables/rows/Define.h"

namespace {

using Badge = RedDotSystem::TYPE_NOTI;
using Config::TYPE_GOODS;
using Config::TYPE_ITEM;

constexpr std::string_view kHeroTab = "BottomTab0";
constexpr std::string_view kGrowthTab = "BottomTab1";
constexpr std::string_view kBattleTab = "BottomTab2";
constexpr std::string_view kLinkTab = "BottomTab4";
constexpr std::string_view kShopTab = "BottomTab5";
// Serves both as the card id that is granted and as the badge id that is asked for. The node name
// below holds the same number, so the two must change together.
constexpr int kEmbra = 41201;
constexpr std::string_view kEmbraCard = "Card41201";
// An item id, not a count; the count granted is the constant below.
constexpr int kTomes = 6;
constexpr std::uint64_t kPlentyOfTomes = 1000;
/// Not the first, whose id a global badge of the kind also has.
constexpr int kLinkSlot = 1;
// Granted on top of the single card that an earlier row gives.
constexpr int kEnoughCopiesToExchange = 30;
constexpr std::uint64_t kPlenty = 1'000'000'000'000'000;
/// Opens every link slot but the last, and the skill slots.
constexpr int kHeroLevel = 60;
// The same distance is used up and down, so the list comes to rest at one place whichever way it
// stood before.
constexpr float kScrollToWeapons = 800;
constexpr double kDay = 24 * 60 * 60;
/// Dear enough that the first gift box's tomes pay for none.
constexpr int kSkillLevel = 30;
/// Dear enough that a new account's gold covers none of them.
constexpr int kStatLevel = 100;

/// The player's state moves on from row to row of a table, so that one booted game serves the whole table. Each row
/// reaches a state and names what it must light, or enable, and what it must leave dark, or disabled.
class ScreenLogicTest : public GameTest {
public:
    // A named question about the game. It is asked after a state has been reached, not when the
    // check is built.
    struct Check {
        std::string what;
        std::function<bool(ScreenLogicTest&)> holds;
    };
    // A check must hold if it stands in `on` and must fail if it stands in `off`. One that is in
    // neither list is not looked at in that state, so a row names just what its step is about.
    struct Row {
        std::string state;
        std::function<void(ScreenLogicTest&)> reach;
        std::vector<Check> on;
        std::vector<Check> off;
    };

    // Runs the rows in order on the same game. The expectations don't stop the run, so a failing
    // row still lets the later ones play, and the message joins the check's name with the row's
    // state.
    void PlayThrough(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            row.reach(*this);
            // The lists go in by pointer, which spares copying their closures. The second pair
            // needs no type, as the first one settles it for the loop.
            for (const auto& [checks, expected] : {std::pair(&row.on, true), {&row.off, false}}) {
                for (const Check& check : *checks) {
                    EXPECT_EQ(check.holds(*this), expected) << check.what << " when " << row.state;
                }
            }
        }
    }

    // Asks the red dot system itself, with no need for the badge's node to be on screen. The kind
    // and id are captured by value because the closure outlives this call.
    static Check Single(std::string what, Badge kind, int id) {
        return {std::move(what), [=](ScreenLogicTest&) { return RedDotSystem::Instance().IsActive(kind, false, id); }};
    }
    // The kind's global badge, which is asked for with the flag set and id 0.
    static Check Global(std::string what, Badge kind) {
        return {std::move(what), [=](ScreenLogicTest&) { return RedDotSystem::Instance().IsActive(kind, true, 0); }};
    }
    // Holds while the node is visible, so in an `off` list it means hidden or absent rather than
    // disabled.
    static Check Shown(std::string what, std::string path) {
        return {std::move(what), [path = std::move(path)](ScreenLogicTest& test) { return test.IsVisible(path); }};
    }
    // The path doubles as the name in the failure message.
    static Check Shown(const std::string& path) { return Shown(path, path); }
    /// A badge's view at the right-up corner of the node.
    static Check Dot(std::string what, const std::string& node) { return Shown(std::move(what), node + "/ObjRightUp"); }
    static Check LeftDot(std::string what, const std::string& node) {
        return Shown(std::move(what), node + "/ObjLeftUp");
    }
    // The button's component is dereferenced, so the node has to exist even where the check is
    // expected to fail. A row that lists this in `off` must still open the page that holds the
    // button.
    static Check Usable(std::string path) {
        return {path, [path](ScreenLogicTest& test) {
                    return test.Find(path).template GetComponent<Button>()->Interactable();
                }};
    }

    void Give(TYPE_GOODS goods, std::uint64_t count) { Grant(TYPE_ITEM::GOODS, static_cast<int>(goods), count); }
    // Replies come first and the half second after them, so that the screen has time to take in
    // what they brought before it is checked.
    void Settle() {
        WaitForRequests();
        Wait(0.5);
    }
    void Request(std::string_view button) {
        Tap(button);
        Settle();
    }
    void OpenMailbox() {
        ClosePopups();
        Open("PopupMailBox");
        Settle();
    }
    /// The gift box that shows as the first mail.
    void OpenGiftBox() {
        Request("PopupMailBox/CellItem[0]/BtnReceive");
        // The tap takes what WaitFor found, so it can't come before the reward popup does. Leaving
        // the popup open would put it over the mailbox for the next step.
        Tap(WaitFor("PopupReward/BtnClose"));
        Settle();
    }
    /// And opens the mailbox, where its post shows.
    void RedeemCoupon() {
        ClosePopups();
        Open("PopupCoupon");
        // The field is tapped before typing so that it takes the text.
        Tap("InputCoupon");
        Type("WELCOME");
        Request("PopupCoupon/BtnConfirm");
        OpenMailbox();
    }
    void SummonElevenWeapons() {
        Reopen(kShopTab);
        // The list keeps where it was scrolled to.
        Scroll("ScrollSummonList", -kScrollToWeapons);
        // Without the way back above, a second call would start where the first one ended and go
        // 800 further, past the weapons.
        Scroll("ScrollSummonList", kScrollToWeapons);
        Request("CellItemSummon[3]/BtnSummon/Btn");
        // Coming back to the shop leaves the summon's result behind and draws the cells with the
        // new summon count.
        Reopen(kShopTab);
    }
    void OpenFirstAttendance() { Reopen(kBattleTab, "BtnAttendanceFirst"); }
    /// A bottom tab, left and come back to so that it draws afresh, and then a button on it.
    void Reopen(std::string_view tab, std::string_view then = {}) {
        // Popups go first, since they would otherwise lie over the bottom tabs. The battle tab is
        // the stop in between; when it is also the target, it is simply tapped twice.
        ClosePopups();
        Request(kBattleTab);
        Request(tab);
        if (!then.empty()) Request(then);
    }
};

// Follows a new account from its first gift box to the cross-promotions. Most badges are seen both
// dark and lit, with the one cause that lies between the two states, such as tomes for the skill
// badges or rubies and eleven summons for the new weapon.
TEST_F(ScreenLogicTest, EachBadgeLightsInTheStateThatCallsForItAndOnlyThen) {
    SignIn();
    const Check growth = Global("growth tab", Badge::GROTH_COMPLETE_GOLD);
    const Check levelUp = Dot("hero level-up", "PageCharacter/BtnLevelUp");
    const Check skillCell = Dot("hero skill cell", "PopupCharacterSkill/CellSkill0");
    const Check skillButton = Dot("hero skill upgrade", "PopupCharacterSkill/BtnUpGrade");
    const Check vacantSlot = Single("empty link slot", Badge::LINK_OPEN, kLinkSlot);
    const Check slotSkill = Single("link slot's skill", Badge::LINK_OK_LEVELUP_PORTRAIT, kLinkSlot);
    const Check slotExchange = Single("link slot's exchange", Badge::CARD_EXCHANGEABLE_LINK_PORTRAIT, kLinkSlot);
    const Check cardSkill = Single("card's skill", Badge::LINK_OK_LEVELUP_POPUP, kEmbra);
    const Check cardExchange = Single("card's exchange", Badge::CARD_EXCHANGEABLE_CHARACTER_PORTRAIT, kEmbra);
    // Id 0 here and in the two checks below: these badges belong to the page and not to a slot or
    // a card.
    const Check skillTab = Single("link skill tab", Badge::LINK_OK_SKILL_LEVELUP_PORTRAIT, 0);
    const Check skillLevelUp = Single("link skill level-up", Badge::LINK_OK_SKILL_LEVELUP_BUTTON, 0);
    const Check exchange = Single("card exchange", Badge::CARD_EXCHANGEABLE_SKILL_PAGE_BUTTON, 0);
    const Check passives = Global("passives", Badge::AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL);
    const Check firstPassiveSlot = LeftDot("first passive slot", "PassiveSlot0");
    const Check secondPassiveSlot = LeftDot("second passive slot", "PassiveSlot1");
    const Check firstPreset = Single("first passive preset", Badge::AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET, 0);
    const Check adSummon = Dot("ad summon", "CellItemSummon[2]/BtnSummonAd");
    const Check newWeapon = Global("new weapon", Badge::EQUIPMENT_IS_NEW_WEAPON);
    const Check weaponLevelReward = Dot("weapon summon level reward", "CellItemSummon[3]/BtnSummonLvReward");
    const Check mail = Global("mail", Badge::MAILBOX_OK_REWARD);
    const Check dailyQuests = Dot("daily quest tab", "PopupQuest/Tab0");
    const Check achievements = Dot("achievement tab", "PopupQuest/Tab2");
    const Check promotion = Dot("cross-promotion row", "PopupZunGames/CellItem[0]");

    PlayThrough({
        // A new hero opens the first gift box at once and the next ones at their levels.
        {"the mailbox holds the first gift box", [](auto& test) { test.OpenMailbox(); }, {mail}, {}},
        {"it is opened", [](auto& test) { test.OpenGiftBox(); }, {}, {mail}},
        {"a coupon's post comes", [](auto& test) { test.RedeemCoupon(); }, {mail}, {}},
        {"the post is received", [](auto& test) { test.Request("BtnGetAll"); }, {}, {mail}},
        {"the hero page is open at a higher level with stats too dear for the gold",
         [](auto& test) {
             // From here on the stats at 100 and the skills at 30 keep the growth and skill badges
             // dark until gold and tomes are given, so that each gift can be seen to light its
             // own.
             test.SetProgress({{"level", kHeroLevel}, {"stats", kStatLevel}, {"skills", kSkillLevel}});
             test.Request(kHeroTab);
         },
         {},
         {growth, levelUp}},
        {"gold comes", [](auto& test) { test.Give(TYPE_GOODS::GOLD, kPlenty); }, {growth}, {levelUp}},
        {"experience comes", [](auto& test) { test.Give(TYPE_GOODS::EXP, kPlenty); }, {levelUp}, {}},
        {"the skills are open without tomes",
         [](auto& test) { test.Request("BtnSkillPopup"); },
         {},
         {skillCell, skillButton}},
        {"tomes come",
         [](auto& test) {
             test.Grant(TYPE_ITEM::ITEM, kTomes, kPlentyOfTomes);
             // The popup was already open when the tomes came, so it is left and opened again to
             // draw with them.
             test.Reopen(kHeroTab, "BtnSkillPopup");
         },
         {skillCell, skillButton},
         {}},
        {"the link page shows a hero that is not held",
         [](auto& test) { test.Reopen(kLinkTab, kEmbraCard); },
         {vacantSlot},
         {slotSkill, slotExchange, cardSkill, cardExchange, skillTab, skillLevelUp, exchange, passives}},
        {"a hero card comes",
         [](auto& test) {
             // A single copy is enough for the card's skill badge but not for an exchange, which
             // stays dark until the copies come.
             test.Grant(TYPE_ITEM::CARD, kEmbra, 1);
             test.Reopen(kLinkTab);
         },
         {vacantSlot, cardSkill},
         {slotSkill, cardExchange}},
        {"the hero is linked",
         [](auto& test) {
             // The slot is picked first, then the card, and the last button joins them. The slot
             // is the one kLinkSlot names, so its vacant badge goes dark and its skill badge takes
             // over.
             test.Request("LinkSlot1");
             test.Request(kEmbraCard);
             test.Request("BtnSetLink");
         },
         {slotSkill, skillTab, skillLevelUp},
         {vacantSlot, slotExchange, exchange}},
        {"copies of the hero come",
         [](auto& test) {
             test.Grant(TYPE_ITEM::CARD, kEmbra, kEnoughCopiesToExchange);
             test.Reopen(kLinkTab, kEmbraCard);
         },
         {slotExchange, cardExchange, exchange},
         {passives, firstPreset}},
        {"the hero's skills are raised",
         [](auto& test) {
             // The copies alone left the passives dark in the row before, so the raised skills are
             // what lights them here.
             test.SetProgress({{"level", kHeroLevel}, {"skills", kSkillLevel}});
             test.Request(kLinkTab);
             test.Request(kEmbraCard);
             // The two passive slots are drawn behind this button, so it must be pressed before
             // their dots can be checked.
             test.Request("BtnArousalPassive");
         },
         {passives, firstPreset, firstPassiveSlot},
         {secondPassiveSlot}},
        {"the quests are open with achievements reached and no daily one done yet",
         [](auto& test) {
             test.ClosePopups();
             test.Open("PopupQuest");
             test.Settle();
         },
         {achievements},
         {dailyQuests}},
        {"the shop is open", [](auto& test) { test.Reopen(kShopTab); }, {adSummon}, {newWeapon, weaponLevelReward}},
        {"the ad summon is used",
         [](auto& test) {
             // Brings the third summon's cell into view; it stands above the weapons, which take
             // 800.
             test.Scroll("ScrollSummonList", 500);
             test.Request("CellItemSummon[2]/BtnSummonAd");
         },
         {},
         {adSummon}},
        {"eleven weapons are summoned, too few for the next summon level",
         [](auto& test) {
             // Pays for this row's summons and the next row's, which gives nothing more. Eleven
             // weapons fall short of the level and twenty-two reach it.
             test.Give(TYPE_GOODS::RUBY, kPlenty);
             test.SummonElevenWeapons();
         },
         {newWeapon},
         {weaponLevelReward}},
        {"eleven more reach it", [](auto& test) { test.SummonElevenWeapons(); }, {weaponLevelReward}, {}},
        {"the cross-promotions are open",
         [](auto& test) {
             test.ClosePopups();
             test.Open("PopupZunGames");
             test.Settle();
         },
         {promotion},
         {}},
        {"the first is visited",
         [](auto& test) { test.Request("PopupZunGames/CellItem[0]/BtnCell"); },
         {},
         {promotion}},
    });
}

// Experience comes before gold here and after it in the badge test, so between them the two tests
// show that neither is enough for a level-up without the other.
TEST_F(ScreenLogicTest, ButtonsThatSpendOrClaimAreEnabledOnlyWhenTheyCan) {
    // Set before the sign-in, so the account already starts at level 60 with stats at 100.
    SetProgress({{"level", kHeroLevel}, {"stats", kStatLevel}});
    SignIn();
    const Check levelUp = Usable("PageCharacter/BtnLevelUp");
    const Check stat = Usable("Stat0/BtnUpgrade");
    const Check skill = Usable("PopupCharacterSkill/BtnUpGrade");
    const Check linkSkill = Usable("BtnSkillLevelUp");
    const Check summonOne = Usable("CellItemSummon[1]/BtnSummonOne/Btn");
    // The same cell's button for eleven, which must stay disabled when there is just enough for
    // one.
    const Check summonEleven = Usable("CellItemSummon[1]/BtnSummon/Btn");
    const Check sixthLinkSlot = Usable("PopupLinkSlotAdd/BtnAdd");
    const Check cheapOffer = Usable("CellItemMileage[0]/BtnBuy");
    const Check dearerOffer = Usable("CellItemMileage[2]/BtnBuy");
    // A day that can't be claimed shows no button at all, so the two days are checked for
    // visibility and not for being enabled.
    const Check firstDay = Shown("PopupAttendanceFirst/CellDay[0]/BtnReceive");
    const Check secondDay = Shown("PopupAttendanceFirst/CellDay[1]/BtnReceive");
    const Check receiveAll = Usable("BtnGetAll");
    const Check deleteAll = Usable("BtnDeleteAll");

    PlayThrough({
        {"the growth page is open with stats too dear for the gold",
         [](auto& test) { test.Request(kGrowthTab); },
         {},
         {stat}},
        {"the hero page is open without experience", [](auto& test) { test.Reopen(kHeroTab); }, {}, {levelUp}},
        {"experience comes without the gold for a level",
         [](auto& test) { test.Give(TYPE_GOODS::EXP, kPlenty); },
         {},
         {levelUp}},
        {"gold comes", [](auto& test) { test.Give(TYPE_GOODS::GOLD, kPlenty); }, {levelUp}, {}},
        {"the growth page is open again", [](auto& test) { test.Reopen(kGrowthTab); }, {stat}, {}},
        {"the skills are open without tomes", [](auto& test) { test.Reopen(kHeroTab, "BtnSkillPopup"); }, {}, {skill}},
        {"tomes come",
         [](auto& test) {
             test.Grant(TYPE_ITEM::ITEM, kTomes, kPlentyOfTomes);
             test.Reopen(kHeroTab, "BtnSkillPopup");
         },
         {skill},
         {}},
        {"a hero that is not held is shown", [](auto& test) { test.Reopen(kLinkTab, kEmbraCard); }, {}, {linkSkill}},
        {"the hero's card comes",
         [](auto& test) {
             test.Grant(TYPE_ITEM::CARD, kEmbra, 1);
             test.Reopen(kLinkTab, kEmbraCard);
         },
         {linkSkill},
         {}},
        {"the sixth link slot is offered once a summon has left too few rubies",
         [](auto& test) {
             // This summon is made for its price: it takes the rubies below what the slot costs,
             // so that the button is seen disabled first.
             test.Reopen(kShopTab, "CellItemSummon[0]/BtnSummonOne/Btn");
             // The slots count from zero, so this is the sixth.
             test.Reopen(kLinkTab, "LinkSlot5");
         },
         {},
         {sixthLinkSlot}},
        {"rubies come",
         [](auto& test) {
             // The price is read from the table, so the row keeps working when the table changes.
             // Whatever rubies are left come on top of it.
             test.Give(TYPE_GOODS::RUBY, Zun::Define::Count("link_6_open_material_count"));
             test.Reopen(kLinkTab, "LinkSlot5");
         },
         {sixthLinkSlot},
         {}},
        {"the shop is open without sapphires",
         [](auto& test) { test.Reopen(kShopTab); },
         {},
         {summonOne, summonEleven}},
        {"sapphires for one summon come",
         [](auto& test) {
             // The price is read off the shop that the row before left open. std::stoull stops at
             // the first character that is not a digit, so the label has to show plain digits.
             // Exactly one price is given, which keeps the summon of eleven out of reach.
             test.Give(TYPE_GOODS::SAPPHIRE,
                       std::stoull(test.TextOf("CellItemSummon[1]/BtnSummonOne/TextSummonPrice")));
             test.Reopen(kShopTab);
         },
         {summonOne},
         {summonEleven}},
        {"the mileage offers are open without mileage",
         [](auto& test) { test.Reopen(kShopTab, "PageShop/Tab4"); },
         {},
         {cheapOffer, dearerOffer}},
        {"mileage for the cheapest comes",
         [](auto& test) {
             // Read from the page that is still open, and just enough for the first offer. The
             // third must cost more than that for the row to hold.
             test.Give(TYPE_GOODS::MILEAGE, std::stoull(test.TextOf("CellItemMileage[0]/TextBuyPrice")));
             test.Reopen(kShopTab, "PageShop/Tab4");
         },
         {cheapOffer},
         {dearerOffer}},
        {"the mailbox holds only gift boxes", [](auto& test) { test.OpenMailbox(); }, {}, {receiveAll}},
        {"a coupon's post comes", [](auto& test) { test.RedeemCoupon(); }, {receiveAll}, {}},
        {"the post is received", [](auto& test) { test.Request("BtnGetAll"); }, {}, {receiveAll}},
        {"the received mail is shown", [](auto& test) { test.Request("PopupMailBox/Tab1"); }, {deleteAll}, {}},
        {"the received mail is deleted", [](auto& test) { test.Request("BtnDeleteAll"); }, {}, {deleteAll}},
        {"the first attendance is open on the first day",
         [](auto& test) { test.OpenFirstAttendance(); },
         {firstDay},
         {secondDay}},
        {"the first day is claimed",
         [](auto& test) {
             // The claim brings up a reward popup, which is closed so that the day cells are clear
             // again.
             test.Request("PopupAttendanceFirst/CellDay[0]/BtnReceive");
             test.Request("PopupReward/BtnClose");
         },
         {},
         {firstDay}},
        {"the second day comes",
         [](auto& test) {
             // A day of 86,400 seconds passes before the account signs in again. The first day
             // must still show no button afterwards, so its claim has to outlast the sign-in.
             test.Away(kDay);
             test.SignIn();
             test.OpenFirstAttendance();
         },
         {secondDay},
         {firstDay}},
    });
}

}  // namespace
