/*
 * Plays the game through its screens, finding visible nodes and tapping them, with the player data
 * read to decide what is worth doing. Play repeats one turn: let the game run, note what has
 * opened or been used, think, rest. A thought deals with the guide first, then with a popup, and
 * only then runs the chore that has been due longest. Chores open a page, act and usually close it
 * again, which leaves the stage clear for the next. All of them share the clock played_ and the
 * table milestones_, which the report and the expectations at the end read.
 */
#include "support/AutoPlayer.h"

#include <algorithm>

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/ui/Control.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/features/mail/GiftBox.h"
#include "support/GameHarness.h"
#include "support/TutorialGuide.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

using Config::TYPE_DUNGEON;

// The pause that ends each turn of Play.
constexpr double kThinkingSeconds = 0.6;
// The pause after a tap, which gives the screen time to change before it is looked at again. Steps
// that change less on the screen wait half of it.
constexpr double kLookSeconds = 0.4;
// How long a level button is held down; a stat button gets a third of it, 0.4 seconds.
constexpr double kHoldSeconds = 1.2;
/// A popup that stays after this many tries at its buttons is tapped through where it has none.
constexpr int kTriesBeforeTappingThrough = 4;
// Bounds the loops that tap one button while it stays enabled, so that a button which never turns
// off cannot hold up the other chores.
constexpr int kMostTapsInARow = 12;
// How often TryTap looks again for a point to tap on a node that is visible but out of reach.
constexpr int kLooksForATarget = 3;
/// Looks, each of kLookSeconds, for a paused battle to run again: the move to the next stage takes a few seconds.
constexpr int kLooksForTheBattle = 25;
// The wait before a boss is challenged again by a hero who has gained no level since the last try.
constexpr double kBossRetrySeconds = 90;
// The longest time, in seconds, that CloseTopPopup waits for a popup to offer an enabled button.
constexpr double kResultPatience = 8;
/// The hero levels gained before a lost trial or dungeon fight is tried again.
constexpr int kLevelsBeforeRetry = 3;
/// Dungeon keys held back for the next first clear.
constexpr int kKeysKept = 2;

// The order must match Tab below, whose values index this array and also complete the names
// "BottomTab0" to "BottomTab5".
constexpr const char* kPages[] = {"PageCharacter", "PageGroth",   "PageBattle",
                                  "PageEquipment", "PageLinkNew", "PageShop"};
enum Tab { kHero, kGrowth, kBattle, kGear, kLink, kShop };

/// The buttons that end a popup, the most rewarding first.
constexpr const char* kEndingButtons[] = {"BtnReceive", "BtnConfirm", "BtnConfirmSkip", "BtnOk", "BtnClose"};

UserDataSystem& Player() {
    return GameHarness::Player();
}

// An index of zero stands for no current chapter, so the guide counts as running only between its
// start and its end.
bool IsTutorialRunning() {
    return GameRoot::Instance().TutorialSystem().CurrentTutorialData().idx != 0 &&
           !GameRoot::Instance().TutorialSystem().IsFinishTutorial();
}

/// Whether the guide has reached its chapter `index`, or is over.
bool GuideReached(int index) {
    return Player().TutorialIndex.Get() >= index || GameRoot::Instance().TutorialSystem().IsFinishTutorial();
}

// The chores also use this to tell whether a fight began: once a dungeon or trial has started, the
// battle type is no longer NORMAL.
bool IsInStage() {
    return Player().TypeBattle == Config::TYPE_BATTLE::NORMAL;
}

/// The sixth link slot is bought, once the fifth has opened.
bool IsSixthSlotOnOffer() {
    const UserDataSystem& player = Player();
    return player.IsLinkSlotOpen(Config::LINK_SLOT::LINK_5) && !player.IsLinkSlotOpen(Config::LINK_SLOT::LINK_6);
}

/// The first locked passive slot has its condition met, and waits for its sapphires.
bool IsPassiveSlotOnOffer() {
    const UserDataSystem& player = Player();
    const auto& slots = player.ArousalPassiveData[0];
    const auto locked = std::ranges::find_if(slots, [](const auto& slot) { return !slot.IsUnlock(); });
    return locked != slots.end() && player.isPossibleArousalSlotOpen(static_cast<int>(locked - slots.begin()));
}

// Counts 20 stages to a chapter and leaves out the highest one reached: chapter 2 stage 3 gives 20
// + 3 - 1 = 22, and chapter 1 stage 1 gives 0.
int StagesCleared() {
    const UserDataSystem& player = Player();
    return (player.UserHighestChapter - 1) * 20 + player.UserHighestStage - 1;
}

/// The visible nodes below `node` whose names begin with `prefix`, in the order of the tree.
void CollectNamed(Node& node, std::string_view prefix, std::vector<Node*>& found) {
    // A hidden node ends the search of its whole branch, so nothing below it is looked at.
    if (!NodeQuery::IsVisible(node)) return;
    if (node.Name().starts_with(prefix)) found.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectNamed(node.Child(i), prefix, found);
}

// Searches below every visible node that matches `path`, and the matched nodes themselves are
// candidates too. The result is empty when the path is not on screen.
std::vector<Node*> FindNamed(std::string_view path, std::string_view prefix) {
    std::vector<Node*> found;
    for (Node* node : NodeQuery::FindVisible(path)) CollectNamed(*node, prefix, found);
    return found;
}

/// Whether the way into a defense floor bears the mark of a clear.
bool ShowsClear(const Node& way) {
    // The mark is looked for among everything below the button's parent, because it sits beside
    // the button rather than inside it. A button without a parent counts as not cleared.
    std::vector<Node*> marks;
    if (way.Parent()) CollectNamed(*way.Parent(), "ImgFloorClear", marks);
    return !marks.empty();
}

/// The furthest clear of a dungeon with floors, as a number that grows with every clear.
int DungeonProgress(TYPE_DUNGEON type) {
    // Floor 2 stage 3 gives 23, which is more than the 19 of floor 1 stage 9. A dungeon without
    // any record gives 0.
    const auto floors = Player().GetUserDungeonList(type);
    return floors.empty() ? 0 : floors.back()->Floor * 10 + floors.back()->Stage;
}

// A node that has no Control counts as disabled, so plain images and texts are never taken for
// buttons.
bool IsEnabledNode(const Node& node) {
    const Control* control = node.GetComponent<Control>();
    return control && control->Interactable();
}

/// Set GORVANE_AUTOPLAY in the environment to see what the player does.
template <typename... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... arguments) {
    // The variable is looked up once, at the first trace of each argument list, so setting it
    // later in the run has no reliable effect.
    static const bool tracing = std::getenv("GORVANE_AUTOPLAY") != nullptr;
    if (tracing) fmt::print(stderr, "{}\n", fmt::format(pattern, std::forward<Args>(arguments)...));
}

// A negative minute is how a milestone says that it has not happened yet, and it prints as a dash.
std::string Minute(double minutes) {
    return minutes < 0 ? "-" : fmt::format("{:.1f}", minutes);
}

}  // namespace

// Sets up the chores and the conditions under which features open. The conditions are functions
// rather than values, since they are asked again on each turn until they hold. Their names are the
// keys of milestones_, so they must be spelled as in the calls to Used and in the chores' lookups;
// a different spelling would make a row of its own.
AutoPlayer::AutoPlayer(GameHarness& game) : game_(game) {
    AddChores();
    const auto level = [](const char* key) { return [key] { return Player().Level.Get() >= Zun::Define::Int(key); }; };
    const auto guide = [](int index) { return [index] { return GuideReached(index); }; };
    // A dungeon can be entered when its price can be paid. A goods dungeon also counts when its
    // next entry is not paid with a ticket.
    const auto enterable = [](TYPE_DUNGEON type) {
        return [type] {
            return DungeonEntry::Price(type).IsAffordable() ||
                   (DungeonEntry::IsGoodsDungeon(type) &&
                    DungeonEntry::NextEntryOf(type).payment != DungeonEntry::BTN_TYPE::TICKET);
        };
    };
    // A feature missing from this list, such as "quests" or "souls", gets its opening minute from
    // its first use.
    openings_ = {
        {"quest", [] { return true; }},
        {"mail", [] { return true; }},
        {"attendance", [] { return true; }},
        {"growth", guide(2)},
        {"hero level", guide(3)},
        {"hero summon", guide(4)},
        {"link hero", guide(5)},
        {"skills", guide(6)},
        {"gear", guide(7)},
        {"enhance", guide(8)},
        {"evolve", guide(7)},
        {"boss", [] { return StagesCleared() >= 4; }},
        {"skill slot 2", level("m_character_skill2_open_level")},
        {"skill slot 3", level("m_character_skill3_open_level")},
        {"tier", level("adva_prefer_lv1")},
        {"equipment dungeon", enterable(TYPE_DUNGEON::EQUIPMENT)},
        {"defense dungeon", enterable(TYPE_DUNGEON::DEFENSE)},
        {"gold dungeon", enterable(TYPE_DUNGEON::GOLD)},
        {"experience dungeon", enterable(TYPE_DUNGEON::EXP)},
        {"arena", [] { return GameRoot::Instance().TutorialSystem().IsFinishTutorial(); }},
        {"link skills", guide(5)},
        {"passives",
         [] { return std::ranges::any_of(Player().ArousalPassiveData[0], &UserArousalPassiveData::IsBuyingPossible); }},
    };
}

void AutoPlayer::AddChores() {
    // Wraps a member function so that a chore can be run without naming the player. The period is
    // in seconds of play, measured on the clock played_.
    const auto add = [this](std::string feature, double period, bool (AutoPlayer::*run)()) {
        chores_.push_back({std::move(feature), period, [this, run] { return (this->*run)(); }});
    };
    add("quest", 2, &AutoPlayer::ClaimQuestBar);
    add("boss", 5, &AutoPlayer::ChallengeBoss);
    add("hero level", 6, &AutoPlayer::LevelHero);
    add("growth", 6, &AutoPlayer::GrowStats);
    add("skills", 40, &AutoPlayer::LearnSkills);
    add("link hero", 45, &AutoPlayer::LinkHeroes);
    add("hero summon", 50, &AutoPlayer::Summon);
    add("link skills", 90, &AutoPlayer::RaiseLinkSkills);
    add("gear", 60, &AutoPlayer::EquipGear);
    add("evolve", 90, &AutoPlayer::MergeGear);
    add("mail", 120, &AutoPlayer::ClaimMail);
    add("quests", 90, &AutoPlayer::ClaimQuests);
    add("attendance", 300, &AutoPlayer::ClaimAttendance);
    add("dungeons", 30, &AutoPlayer::EnterDungeons);
    add("arena", 60, &AutoPlayer::EnterArena);
    add("tier", 120, &AutoPlayer::ChallengeTier);
}

// The loop

void AutoPlayer::Play(double seconds) {
    // The end is set relative to the clock, so a second call plays on from where the first
    // stopped, with chores and milestones kept.
    const double end = played_ + seconds;
    while (played_ < end) {
        // The time that the game reports back is added to the clock; without it chores would fall
        // due late and the reported minutes would be too low.
        played_ += game_.KeepPlaying();
        NoteOpenings();
        Think();
        Rest(kThinkingSeconds);
    }
    // Catches what the last thought changed, which no further turn would note.
    NoteOpenings();
}

// Does at most one kind of thing per turn. Nothing is tapped while the screens are locked or a
// page loads. The guide comes before popups because its own popup would otherwise be treated like
// any other, and chores wait until the battle is an ordinary stage that is running.
void AutoPlayer::Think() {
    if (GameRoot::Instance().UISystem().IsLocked() || game_.IsVisible("PageLoading")) return;
    if (HandleTutorial() || HandlePopup()) return;
    if (!IsInStage() || InGameController::Instance().IsPause) return;
    RunDueChore();
}

void AutoPlayer::RunDueChore() {
    // The longest overdue goes first, so that a quick chore never starves the others.
    const auto chore = std::ranges::min_element(chores_, {}, &Chore::due);
    if (chore->due > played_) return;
    // Set before the run and counted from now, so a chore that finds nothing to do also waits its
    // full period, and a late one does not run several times to catch up. A chore with period 5
    // that was due at 100 and runs at 112 is next due at 117.
    chore->due = played_ + chore->period;
    Trace("{:.2f} min: {}", Minutes(), chore->feature);
    chore->run();
}

// Waiting goes through here so that the time spent is added to the clock of play.
void AutoPlayer::Rest(double seconds) {
    played_ += game_.Pass(seconds);
}

// What the game shows of its own

bool AutoPlayer::HandleTutorial() {
    if (!IsTutorialRunning() || !game_.IsVisible("PopupTutorial")) return false;
    // Nothing else is done while the guide shows the way, even when there is nothing to tap yet.
    TutorialGuide::Follow(game_);
    return true;
}

// Ends whatever popup is on top, and returns true whenever there was one to deal with, even if it
// is still open, so that no chore starts behind it. The guide's popup is left to HandleTutorial.
bool AutoPlayer::HandlePopup() {
    Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
    if (!popup || !popup->IsShown() || popup->GetNode().Name() == "PopupTutorial") return false;
    const std::string name = popup->GetNode().Name();
    // Counts how often the same popup has been met in a row. Another name sets it back to 0, so
    // the first sight of a popup is try 0.
    popupTries_ = name == lastPopup_ ? popupTries_ + 1 : 0;
    lastPopup_ = name;

    if (name == "PopupDungeonClear" && TryTap("PopupDungeonClear/BtnConfirm")) return true;
    // The first button that is enabled and within reach is taken, so a reward is claimed before
    // the popup is merely closed.
    for (const char* button : kEndingButtons) {
        const std::string path = name + "/" + button;
        if (!IsEnabled(path) || !TryTap(path)) continue;
        // The attendance popup can come up by itself, outside the chore for it, and a reward taken
        // here has to count as well.
        if (name.starts_with("PopupAttendance") && std::string_view(button) == "BtnReceive") Used("attendance");
        return true;
    }
    // Tries 0 to 3 go back; from try 4 on the screen is tapped at a fixed point instead.
    if (popupTries_ < kTriesBeforeTappingThrough) {
        game_.Back();
    } else {
        game_.TapAt({0, -560});
    }
    return true;
}

// Fills the milestones from the player data. It runs on every turn, and that does no harm, because
// a minute once written is kept. Features that leave a trace in the data are noted here rather
// than in the chores, so they count however they came about.
void AutoPlayer::NoteOpenings() {
    for (const auto& [feature, isOpen] : openings_) {
        // The lookup creates the row if there is none, so a feature that never opens still appears
        // in the report.
        Milestone& milestone = milestones_[feature];
        if (milestone.opened < 0 && isOpen()) milestone.opened = Minutes();
    }
    // What the guide has had the player do counts as well.
    const UserDataSystem& player = Player();
    // Chapter and stage are noted only in an ordinary stage, so time spent in a dungeon, trial or
    // arena is not put down here.
    if (IsInStage()) stages_.Note(Minutes(), player.BattleChapter.Get(), player.BattleStage.Get());
    stages_.NoteExperience(Minutes(), player.Level.Get(), GameHarness::LevelsOfExperienceHeld());
    // Starts at the second chapter, since the first is where everyone begins. Chapters passed
    // between two turns are all noted, with the same minute.
    for (int chapter = 2; chapter <= player.UserHighestChapter; ++chapter) Used(fmt::format("chapter {}", chapter));
    for (int tier = 1; tier <= Config::ToInt(player.AdvancementTier); ++tier) Used(fmt::format("tier {} won", tier));
    for (const auto& card : player.UserCard) {
        const int grade = Zun::GetTable<Zun::Character>().GetData(card->Idx).grade;
        // A card with a count of zero is not owned and does not count, and neither does the lowest
        // grade.
        if (card->Count > 0 && grade > 1) Used(fmt::format("grade {} hero", grade));
    }
    if (player.ArenaMyTier > 0) Used(fmt::format("arena league {}", player.ArenaMyTier));
    const auto& passives = player.ArousalPassiveData[0];
    const auto opened = std::ranges::count_if(passives, &UserArousalPassiveData::IsUnlock);
    for (int slot = 2; slot <= opened; ++slot) Used(fmt::format("passive slot {}", slot));
    for (const auto& floor : player.GetUserDungeonList(TYPE_DUNGEON::EQUIPMENT)) {
        if (floor->Floor > 1) Used(fmt::format("equipment floor {}", floor->Floor));
    }
    for (int kind = 1; kind <= 3; ++kind) {
        // An index reads kind, grade, step.
        const int best = player.GetUserEquipmentLastIdx(static_cast<Config::TYPE_EQUIPMENT>(kind));
        // For an index of 342, 342 / 10 is 34 and 34 % 10 is 4, so grades 2, 3 and 4 are noted. An
        // index of 0, for no gear of the kind, notes none.
        for (int grade = 2; grade <= best / 10 % 10; ++grade) Used(fmt::format("grade {} gear", grade));
    }
    // Slots count from 0 in the data and from 1 in the names, so slot 1 is "link slot 2". The
    // first slot is left out.
    for (int slot = 1; slot < UserDataSystem::kLinkSlotCount; ++slot) {
        Milestone& milestone = milestones_[fmt::format("link slot {}", slot + 1)];
        if (milestone.opened < 0 && player.IsLinkSlotOpen(static_cast<Config::LINK_SLOT>(slot)))
            milestone.opened = Minutes();
        // Opening and use are kept apart here: a slot counts as used once a hero stands in it,
        // which may be long after it opened.
        if (milestone.opened >= 0 && milestone.used < 0 && player.LinkSlot[slot].Get() != 0) milestone.used = Minutes();
    }
    if (StagesCleared() >= 5) Used("boss");
    if (player.Level.Get() > 1) Used("hero level");
    const int statLevels = player.StatAtkLevel.Get() + player.StatAtkSpeedLevel.Get() + player.StatCrtProbLevel.Get() +
                           player.StatCrtDmgLevel.Get() + player.StatHPLevel.Get() + player.StatHPHealingSecLevel.Get();
    // The first reading is the baseline, and "growth" counts only when the sum rises above it.
    // Levels that the account already had are thus not taken for the player's doing.
    if (firstStatLevels_ < 0) firstStatLevels_ = statLevels;
    if (statLevels > firstStatLevels_) Used("growth");
    // The guide's first chapter has the player take the first post.
    if (GuideReached(2)) Used("mail");
    if (player.GetQuestAlways() && player.GetQuestAlways()->Index > 1) Used("quest");
    if (std::ranges::any_of(player.LinkSlot, [](const auto& slot) { return slot.Get() != 0; })) Used("link hero");
}

// Keeps the first minute of use and ignores later calls. A feature whose opening was not seen gets
// the same minute for both, so that no row shows a use without an opening.
void AutoPlayer::Used(const std::string& feature) {
    Milestone& milestone = milestones_[feature];
    if (milestone.used >= 0) return;
    milestone.used = Minutes();
    if (milestone.opened < 0) milestone.opened = milestone.used;
}

// Looking and tapping

bool AutoPlayer::TryTap(std::string_view path) {
    // Several nodes may match; the first that can be reached is tapped and the rest are left
    // alone.
    for (const Node* node : NodeQuery::FindVisible(path)) {
        if (TryTap(*node)) return true;
    }
    return false;
}

// Returns whether a tap was made, not whether it had an effect; callers that need to know look at
// the screen or the player data afterwards.
bool AutoPlayer::TryTap(const Node& node) {
    // A control may still be easing in, or lie further down its list.
    std::optional<Vec2> point = NodeQuery::ReachablePoint(node);
    for (int look = 0; !point && look < kLooksForATarget && NodeQuery::IsVisible(node); ++look) {
        // Scrolling and waiting take turns as needed: when the node was not dragged, the look is
        // spent waiting instead. The loop gives up early if the node disappears.
        if (!ScrollIntoView(node)) Rest(kLookSeconds / 2);
        point = NodeQuery::ReachablePoint(node);
    }
    Trace("{} {}", point ? "taps" : "cannot reach", node.Describe());
    if (point) game_.TapAt(*point);
    return point.has_value();
}

// Holds the first visible match only, and neither scrolls nor waits for it as TryTap does.
bool AutoPlayer::TryHold(std::string_view path, double seconds) {
    const auto nodes = NodeQuery::FindVisible(path);
    const std::optional<Vec2> point = nodes.empty() ? std::nullopt : NodeQuery::ReachablePoint(*nodes.front());
    if (point) game_.HoldAt(*point, seconds);
    return point.has_value();
}

// Judges the first visible match only. A path that is not on screen counts as disabled.
bool AutoPlayer::IsEnabled(std::string_view path) const {
    const auto nodes = NodeQuery::FindVisible(path);
    return !nodes.empty() && IsEnabledNode(*nodes.front());
}

bool AutoPlayer::ScrollIntoView(const Node& node) {
    return TutorialGuide::DragIntoView(game_, node);
}

// Tapping the tab of an open page would close it, as ClosePage relies on, so an open page is left
// as it is. Otherwise the answer comes from the screen after the tap, since a locked tab may open
// nothing.
bool AutoPlayer::OpenPage(int tab) {
    if (game_.IsVisible(kPages[tab])) return true;
    TryTap(fmt::format("BottomTab{}", tab));
    Rest(kLookSeconds);
    return game_.IsVisible(kPages[tab]);
}

// Closes the popups on top first, then the page by its own tab. Chores that opened only a popup
// from the menu pass kHero: that page is not open, so just the popups go. It stops when the guide
// appears, which must be followed rather than closed.
void AutoPlayer::ClosePage(int tab) {
    for (int tries = 0; tries < kTriesBeforeTappingThrough && !game_.IsVisible("PopupTutorial"); ++tries) {
        if (!GameRoot::Instance().UISystem().GetOpenPopupLastUI()) break;
        CloseTopPopup();
    }
    if (game_.IsVisible(kPages[tab])) TryTap(fmt::format("BottomTab{}", tab));
    Rest(kLookSeconds);
}

void AutoPlayer::CloseTopPopup() {
    Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
    const std::string name = popup->GetNode().Name();
    // A summon's or a sweep's popup can be closed only once it has shown everything.
    const auto closer = [&]() -> std::optional<std::string> {
        // Asked afresh on each call, because the buttons become enabled while the popup plays its
        // results.
        for (const char* button : {"BtnClose", "BtnConfirm", "BtnOk"}) {
            if (IsEnabled(name + "/" + button)) return name + "/" + button;
        }
        return std::nullopt;
    };
    for (double waited = 0; popup->IsShown() && !closer() && waited < kResultPatience; waited += kLookSeconds)
        Rest(kLookSeconds);
    Trace("closes {}", name);
    // The popup may have closed by itself during the wait, and going back then would act on
    // whatever lies beneath it.
    if (!popup->IsShown()) return;
    const auto button = closer();
    // Going back is the way out for a popup that never offered a button, or whose button could not
    // be reached.
    if (!button || !TryTap(*button)) game_.Back();
    Rest(kLookSeconds);
}

bool AutoPlayer::OpenMenuButton(std::string_view button) {
    // The menu is unfolded only when the button is not already in sight.
    if (!game_.IsVisible(button)) TryTap("ImgMenuOn");
    Rest(kLookSeconds);
    if (!TryTap(button)) return false;
    Rest(kLookSeconds);
    return true;
}

// The chores. Each says whether it did anything.

bool AutoPlayer::ClaimQuestBar() {
    // The completion mark is checked first, so that the bar is not tapped for a quest still in
    // progress.
    if (!game_.IsVisible("HUDMain/ObjQuestCompletion") || !TryTap("HUDMain/BtnQuestReward")) return false;
    Used("quest");
    Rest(kLookSeconds);
    return true;
}

// Tries again as soon as the hero has gained a level, or after kBossRetrySeconds without one.
// After a try at level 40, a hero of 41 goes at the next turn of this chore, while one still at 40
// waits out the 90 seconds. The milestone "boss" is noted by NoteOpenings from the stages cleared,
// not here.
bool AutoPlayer::ChallengeBoss() {
    const bool grown = Player().Level.Get() > lastBossLevel_;
    if (!IsEnabled("HUDMain/BtnNextStage") || (!grown && played_ - lastBossTry_ < kBossRetrySeconds)) return false;
    lastBossTry_ = played_;
    lastBossLevel_ = Player().Level.Get();
    return TryTap("HUDMain/BtnNextStage");
}

// The level button is the sign that the right tab is showing, both before and after the tap.
bool AutoPlayer::OpenHeroTab() {
    if (!OpenPage(kHero)) return false;
    // The page keeps the tier tab that a trial was entered from.
    if (!game_.IsVisible("PageCharacter/BtnLevelUp")) TryTap("PageCharacter/Tab0");
    Rest(kLookSeconds / 2);
    return game_.IsVisible("PageCharacter/BtnLevelUp");
}

// The hold is tried only while the button is enabled, so a hero short of experience or gold opens
// the page, closes it and reports nothing done.
bool AutoPlayer::LevelHero() {
    if (!OpenHeroTab()) return false;
    // A tap then buys every level that the experience and gold held allow, as a player who found the switch does.
    if (game_.IsVisible("PageCharacter/ObjMaxOff")) TryTap("PageCharacter/BtnLevelUpMax");
    const bool levelled = IsEnabled("PageCharacter/BtnLevelUp") && TryHold("PageCharacter/BtnLevelUp", kHoldSeconds);
    if (levelled) Used("hero level");
    ClosePage(kHero);
    return levelled;
}

bool AutoPlayer::GrowStats() {
    if (!OpenPage(kGrowth)) return false;
    bool grown = false;
    // Each stat gets a short hold in turn, and a stat whose button is disabled is passed over, so
    // the first one does not take all the time.
    for (int stat = 0; stat < 6; ++stat) {
        const std::string button = fmt::format("PageGroth/Stat{}/BtnUpgrade", stat);
        if (IsEnabled(button) && TryHold(button, kHoldSeconds / 3)) grown = true;
    }
    if (grown) Used("growth");
    ClosePage(kGrowth);
    return grown;
}

bool AutoPlayer::LearnSkills() {
    if (!OpenHeroTab() || !TryTap("PageCharacter/BtnSkillPopup")) return false;
    Rest(kLookSeconds);
    bool learnt = false;
    for (int slot = 0; slot < 3; ++slot) {
        TryTap(fmt::format("PopupCharacterSkill/CellSkill{}/BtnCell", slot));
        Rest(kLookSeconds / 2);
        // The button is checked before every tap, since each level learnt can use up what the next
        // one needs.
        for (int tap = 0; tap < kMostTapsInARow && IsEnabled("PopupCharacterSkill/BtnUpGrade"); ++tap) {
            if (!TryTap("PopupCharacterSkill/BtnUpGrade")) break;
            learnt = true;
            // The first slot has no milestone of its own; slots 1 and 2 give "skill slot 2" and
            // "skill slot 3", the names in openings_.
            if (slot > 0) Used(fmt::format("skill slot {}", slot + 1));
            Rest(kLookSeconds / 2);
        }
    }
    if (learnt) Used("skills");
    ClosePage(kHero);
    return learnt;
}

// For each of three kinds of gear, mounts the best piece owned and raises it as far as the taps
// allow, then goes to the fourth tab for the souls. Raised souls get their own milestone but do
// not change the result.
bool AutoPlayer::EquipGear() {
    if (!OpenPage(kGear)) return false;
    bool equipped = false;
    for (int kind = 1; kind <= 3; ++kind) {
        TryTap(fmt::format("PageEquipment/Tab{}", kind - 1));
        Rest(kLookSeconds / 2);
        // The index is also the number in the cell's name, which leads from the player data
        // straight to the node. 0 means that nothing of this kind is owned.
        const int best = Player().GetUserEquipmentLastIdx(static_cast<Config::TYPE_EQUIPMENT>(kind));
        const auto cells = NodeQuery::FindVisible(fmt::format("PageEquipment/Equipment{}", best));
        if (best == 0 || cells.empty()) continue;
        if (!TryTap(*cells.front())) continue;
        Rest(kLookSeconds);
        if (IsEnabled("PopupEquipEnhancement/BtnMount") && TryTap("PopupEquipEnhancement/BtnMount")) {
            equipped = true;
            Used("gear");
        }
        for (int tap = 0; tap < kMostTapsInARow && IsEnabled("PopupEquipEnhancement/BtnLevelUp"); ++tap) {
            TryTap("PopupEquipEnhancement/BtnLevelUp");
            Used("enhance");
            equipped = true;
            Rest(kLookSeconds / 2);
        }
        CloseTopPopup();
    }
    TryTap("PageEquipment/Tab3");
    Rest(kLookSeconds / 2);
    for (const Node* button : FindNamed("PageEquipment", "BtnUpgrade")) {
        if (IsEnabledNode(*button) && TryTap(*button)) {
            Used("souls");
            Rest(kLookSeconds / 2);
        }
    }
    ClosePage(kGear);
    return equipped;
}

// Uses the button that merges everything on a tab at once. A tab where it is disabled has nothing
// to merge and is skipped.
bool AutoPlayer::MergeGear() {
    if (!OpenPage(kGear)) return false;
    bool merged = false;
    for (int kind = 0; kind < 3; ++kind) {
        TryTap(fmt::format("PageEquipment/Tab{}", kind));
        Rest(kLookSeconds / 2);
        if (!IsEnabled("PageEquipment/BtnAllReinforce") || !TryTap("PageEquipment/BtnAllReinforce")) continue;
        Rest(kLookSeconds);
        TryTap("PopupEvolution/BtnConfirm");
        Rest(kLookSeconds);
        merged = true;
        Used("evolve");
    }
    ClosePage(kGear);
    return merged;
}

// Fills empty link slots that are open, one hero to a slot, and then buys the sixth slot if it is
// on offer. A slot already taken is left alone, so heroes are not exchanged for better ones.
bool AutoPlayer::LinkHeroes() {
    if (!OpenPage(kLink)) return false;
    UserDataSystem& player = Player();
    bool linked = false;
    for (int slot = 0; slot < UserDataSystem::kLinkSlotCount; ++slot) {
        if (player.LinkSlot[slot].Get() != 0 || !player.IsLinkSlotOpen(static_cast<Config::LINK_SLOT>(slot))) continue;
        if (!TryTap(fmt::format("PageLinkNew/LinkSlot{}", slot))) continue;
        Rest(kLookSeconds / 2);
        for (Node* card : FindNamed("PageLinkNew", "Card")) {
            // Reads the hero from the node's name: "Card12" gives 12. A name with no number after
            // "Card" gives 0 and is skipped below.
            const int id = std::atoi(card->Name().substr(4).c_str());
            const bool linkedAlready =
                std::ranges::any_of(player.LinkSlot, [id](const auto& s) { return s.Get() == id; });
            if (id == 0 || linkedAlready || player.GetItemCount(Config::TYPE_ITEM::CARD, id) == 0) continue;
            if (!TryTap(*card)) continue;
            Rest(kLookSeconds / 2);
            if (TryTap("BtnSetLink")) {
                Rest(kLookSeconds);
                // Read from the player data after the wait, so a link counts only if it was really
                // made, and an earlier success is kept.
                linked = player.LinkSlot[slot].Get() != 0 || linked;
            }
            // One card is tried per slot, whether or not it was linked; the next slot collects the
            // cards anew.
            break;
        }
    }
    if (IsSixthSlotOnOffer() && TryTap("PageLinkNew/LinkSlot5")) {
        Rest(kLookSeconds);
        if (IsEnabled("PopupLinkSlotAdd/BtnAdd") && TryTap("PopupLinkSlotAdd/BtnAdd")) Rest(kLookSeconds);
    }
    if (linked) Used("link hero");
    ClosePage(kLink);
    return linked;
}

// Visits each linked hero and raises the three skills in turn, then looks at the passive slots,
// which are reached from the same page.
bool AutoPlayer::RaiseLinkSkills() {
    if (!OpenPage(kLink)) return false;
    bool raised = false;
    for (const auto& slot : Player().LinkSlot) {
        if (slot.Get() == 0 || !TryTap(fmt::format("PageLinkNew/Card{}", slot.Get()))) continue;
        Rest(kLookSeconds);
        for (int skill = 0; skill < 3; ++skill) {
            TryTap(fmt::format("PageLinkNewSkillInfo/SkillTab{}/BtnCell", skill));
            Rest(kLookSeconds / 2);
            for (int tap = 0; tap < kMostTapsInARow && IsEnabled("PageLinkNewSkillInfo/BtnSkillLevelUp"); ++tap) {
                if (!TryTap("PageLinkNewSkillInfo/BtnSkillLevelUp")) break;
                raised = true;
                Used("link skills");
                Rest(kLookSeconds / 2);
            }
        }
    }
    // Waits for the opening that NoteOpenings records, so the passive popup is not visited before
    // a slot could be bought.
    if (milestones_["passives"].opened >= 0) OpenPassiveSlots();
    ClosePage(kLink);
    return raised;
}

void AutoPlayer::OpenPassiveSlots() {
    if (!TryTap("PageLinkNewSkillInfo/BtnArousalPassive")) return;
    Rest(kLookSeconds);
    const auto& slots = Player().ArousalPassiveData[0];
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot].IsUnlock() || !TryTap(fmt::format("PassiveSlot{}/ImgBgLock", slot))) continue;
        Rest(kLookSeconds);
        // If the purchase cannot be confirmed the round ends with the alert still open; the
        // ClosePage in RaiseLinkSkills clears it away.
        if (!IsEnabled("PopupAlert/BtnConfirm") || !TryTap("PopupAlert/BtnConfirm")) break;
        Used("passives");
        Rest(kLookSeconds);
    }
}

// Makes at most one summon per cell on each visit, so that the first cell does not use up
// everything. Popups with results are closed before the next cell is tried.
bool AutoPlayer::Summon() {
    if (!OpenPage(kShop)) return false;
    bool summoned = false;
    const int cells = static_cast<int>(NodeQuery::FindVisible("PageShop/CellItemSummon").size());
    const auto& summons = Player().UserShopSummon;
    for (int cell = 0; cell < cells; ++cell) {
        // The cell is looked up again by its position each time, as a summon may have changed the
        // page since the cells were counted.
        const auto found = NodeQuery::FindVisible(fmt::format("PageShop/CellItemSummon[{}]", cell));
        if (found.empty()) break;
        // The cells list the summons in the order that the page sorted them into.
        const bool isSapphire =
            cell < std::ssize(summons) && summons[cell]->TypeSummon == Config::SHOP_SUMMON::SAPPHIRE;
        // The order is the preference: the button for an ad, then the larger summon, then a single
        // one. The first that is enabled and can be tapped ends the search for this cell.
        for (const char* kind : {"BtnSummonAd", "BtnSummon/Btn", "BtnSummonOne/Btn"}) {
            // Rubies are saved for the sixth link slot while it is on offer, and sapphires for a passive slot.
            const bool saves = isSapphire ? IsPassiveSlotOnOffer() : IsSixthSlotOnOffer();
            // Saving holds back the paid buttons but not the ad, which costs neither rubies nor
            // sapphires.
            if (saves && std::string_view(kind) != "BtnSummonAd") continue;
            const std::string path = fmt::format("PageShop/CellItemSummon[{}]/{}", cell, kind);
            const auto targets = NodeQuery::FindVisible(path);
            if (targets.empty() || !IsEnabledNode(*targets.front())) continue;
            if (!TryTap(*targets.front())) continue;
            Rest(kLookSeconds);
            if (std::string_view(kind) == "BtnSummonAd") Used("free summon");
            // The third cell is noted as the heroes' summon and the others as gear, by position
            // alone.
            Used(cell == 2 ? "hero summon" : "gear summon");
            summoned = true;
            if (game_.IsVisible("PopupShopSummon")) CloseTopPopup();
            break;
        }
    }
    ClosePage(kShop);
    return summoned;
}

bool AutoPlayer::ClaimMail() {
    if (!OpenMenuButton("BtnMail")) return false;
    bool claimed = IsEnabled("PopupMailBox/BtnGetAll") && TryTap("PopupMailBox/BtnGetAll");
    Rest(kLookSeconds);
    // The call stands first so that it is always made; with `claimed` in front, a successful claim
    // above would skip the gift boxes.
    claimed = OpenGiftBoxes() || claimed;
    if (claimed) Used("mail");
    ClosePage(kHero);
    return claimed;
}

bool AutoPlayer::OpenGiftBoxes() {
    // The gift box that the hero's level has opened heads the mail.
    bool opened = false;
    for (int tap = 0; tap < kMostTapsInARow; ++tap) {
        // Asked on every pass, since opening a box brings the next one to the front. The loop ends
        // when none is held or when the hero's level is below the one the box needs: a box for
        // level 50 stays shut at level 49.
        const int box = GiftBox::FirstHeld();
        if (box == 0 || GiftBox::OpeningLevel(box) > Player().Level.Get()) break;
        if (!TryTap("PopupMailBox/CellItem[0]/BtnReceive")) break;
        Rest(kLookSeconds);
        if (game_.IsVisible("PopupReward")) CloseTopPopup();
        // The same box still in front means that the tap did not open it, so further taps would be
        // wasted.
        if (GiftBox::FirstHeld() == box) break;
        opened = true;
    }
    return opened;
}

bool AutoPlayer::ClaimQuests() {
    if (!OpenMenuButton("BtnQuest")) return false;
    bool claimed = false;
    for (int tab = 0; tab < 3; ++tab) {
        TryTap(fmt::format("PopupQuest/Tab{}", tab));
        Rest(kLookSeconds / 2);
        for (int tap = 0; tap < kMostTapsInARow; ++tap) {
            // The buttons are collected again for every tap, because a claim can change the list
            // and its enabled entries.
            const auto buttons = NodeQuery::FindVisible("PopupQuest/BtnReward");
            const auto ready = std::ranges::find_if(buttons, [](const Node* b) { return IsEnabledNode(*b); });
            if (ready == buttons.end() || !TryTap(**ready)) break;
            claimed = true;
            Rest(kLookSeconds);
            if (game_.IsVisible("PopupReward")) CloseTopPopup();
        }
    }
    if (claimed) Used("quests");
    ClosePage(kHero);
    return claimed;
}

// Attendance has two ways in, a button on the main screen and one in the menu. Either may be
// missing, and then the other is still tried.
bool AutoPlayer::ClaimAttendance() {
    bool claimed = false;
    for (const char* opener : {"HUDMain/BtnAttendanceFirst", "BtnAttendance"}) {
        const bool opened = std::string_view(opener) == "BtnAttendance" ? OpenMenuButton(opener) : TryTap(opener);
        if (!opened) continue;
        Rest(kLookSeconds);
        // Takes every enabled button whose name starts with "BtnReceive", so numbered ones are
        // found too, and closes each reward popup before going on.
        for (Node* button : FindNamed("UITrans", "BtnReceive")) {
            if (!IsEnabledNode(*button) || !TryTap(*button)) continue;
            claimed = true;
            Rest(kLookSeconds);
            if (game_.IsVisible("PopupReward")) CloseTopPopup();
        }
        ClosePage(kHero);
    }
    if (claimed) Used("attendance");
    return claimed;
}

// Tries the four dungeons in turn until a fight begins, and returns false when none did. On
// success the page is not closed, as the battle has already left the stage.
bool AutoPlayer::EnterDungeons() {
    static constexpr std::pair<TYPE_DUNGEON, const char*> kDungeons[] = {
        {TYPE_DUNGEON::EQUIPMENT, "equipment dungeon"},
        {TYPE_DUNGEON::DEFENSE, "defense dungeon"},
        {TYPE_DUNGEON::GOLD, "gold dungeon"},
        {TYPE_DUNGEON::EXP, "experience dungeon"},
    };
    for (int turn = 0; turn < static_cast<int>(std::size(kDungeons)); ++turn) {
        // The counter outlives the call, so the next visit goes on with the following dungeon:
        // after a fight in the defense dungeon the gold dungeon is tried first. One call makes at
        // most one round.
        const auto& [type, feature] = kDungeons[nextDungeon_++ % std::size(kDungeons)];
        if (milestones_[feature].opened < 0) continue;
        if (!OpenPage(kBattle)) return false;
        Rest(kLookSeconds);
        const std::string cell = fmt::format("PageBattle/CellDungeonMain[{}]", Config::ToInt(type));
        if (!TryTap(cell + "/BtnDungeon")) continue;
        Rest(kLookSeconds);
        std::vector<Node*> ways;
        // The order of the prefixes matters: ChooseWay takes the last way for a goods dungeon, so
        // an enabled free entry is preferred to "BtnDungeon".
        for (const char* prefix : {"BtnStage", "BtnDungeon", "BtnFree"}) {
            for (Node* way : FindNamed("PopupDungeonFloors", prefix)) {
                if (IsEnabledNode(*way)) ways.push_back(way);
            }
        }
        const Way way = ChooseWay(type, ways);
        if (!way.node || !TryTap(*way.node)) {
            ClosePage(kBattle);
            continue;
        }
        Rest(kLookSeconds);
        ConfirmTicket();
        // While the battle moves on to the next stage the game asks the player to wait; one waits and asks again.
        if (IsInStage() && InGameController::Instance().IsPause && WaitForTheBattle()) ConfirmTicket();
        // The game may turn the player away, as while the hero's health is low; that fight is still to be tried.
        if (IsInStage() && InGameController::Hero())
            Trace("turned away, the battle {}, the hero's health at {:.0f}%",
                  InGameController::Instance().IsPause ? "paused" : "running",
                  InGameController::Hero()->HpPercent() * 100);
        if (!IsInStage()) {
            // Noted only after the fight has begun, so being turned away does not make the player
            // wait for more levels. A sweep is not noted, as it says nothing about whether the
            // next floor can be beaten.
            if (way.isPush) lastPushes_[type] = {DungeonProgress(type), Player().Level.Get()};
            Used(feature);
            return true;
        }
        ClosePage(kBattle);
    }
    return false;
}

void AutoPlayer::ConfirmTicket() {
    // Prefers the button that skips when it is enabled. Without the ticket popup on screen neither
    // is found and nothing is tapped.
    TryTap(IsEnabled("PopupDungeonTicket/BtnConfirmSkip") ? "PopupDungeonTicket/BtnConfirmSkip"
                                                          : "PopupDungeonTicket/BtnConfirm");
    Rest(kLookSeconds);
}

// Gives the battle up to 25 looks of 0.4 seconds, about 10 seconds, and tells whether it is
// running at the end.
bool AutoPlayer::WaitForTheBattle() {
    for (int look = 0; look < kLooksForTheBattle && InGameController::Instance().IsPause; ++look) Rest(kLookSeconds);
    return !InGameController::Instance().IsPause;
}

// Picks one of the enabled ways, and marks it as a push when it aims at a new clear. An empty
// result means that nothing is worth a key now, and the caller then closes the page.
AutoPlayer::Way AutoPlayer::ChooseWay(TYPE_DUNGEON type, const std::vector<Node*>& ways) {
    if (DungeonEntry::IsGoodsDungeon(type)) return {ways.empty() ? nullptr : ways.back()};
    // An equipment floor opens once the last stage below it is cleared, so that stage is the one to beat; defense
    // floors are listed from the top down.
    const bool isDefense = type == TYPE_DUNGEON::DEFENSE;
    const auto isCleared = [](const Node* way) { return ShowsClear(*way); };
    const auto last = ways.empty() ? ways.end() : std::prev(ways.end());
    const auto onward = isDefense ? std::ranges::find_if_not(ways, isCleared) : last;
    // Only defense floors are swept; for the equipment dungeon this is the end of the list, which
    // rules out a sweep below.
    const auto best = isDefense ? std::ranges::find_if(ways, isCleared) : ways.end();
    // Keys go to the next first clear, and the spare ones to sweeps of the best cleared floor in between. A lost
    // fight is tried again once the hero has grown a few levels.
    const Attempt now{DungeonProgress(type), Player().Level.Get()};
    const Attempt& tried = lastPushes_[type];
    // After a push at progress 23 and level 40, the next one waits for level 43, unless the
    // progress has changed. A win changes it, so the player goes straight on to the next floor.
    const bool mayPush =
        onward != ways.end() && (now.progress != tried.progress || now.level >= tried.level + kLevelsBeforeRetry);
    // With kKeysKept at 2, a third key may go to a sweep, while two are kept for the next push.
    const bool spare = best != ways.end() && DungeonEntry::Price(type).owned > kKeysKept;
    const bool sweeps = spare && (sweepsNext_ || !mayPush);
    // A sweep makes a push the next choice, and anything else makes a sweep the next choice, so
    // neither takes all the keys while both are possible. A sweep still goes ahead out of turn
    // when no push may be made.
    sweepsNext_ = !sweeps;
    if (sweeps) return {*best};
    if (!mayPush) return {};
    return {*onward, true};
}

bool AutoPlayer::EnterArena() {
    if (!OpenPage(kBattle)) return false;
    Rest(kLookSeconds);
    if (!TryTap("PageBattle/BtnPVP")) return false;
    Rest(kLookSeconds);
    // Fights only through the free button, so this chore never buys an entry. The fight itself
    // needs a second tap on the start button; if that fails, the page is closed again.
    if (IsEnabled("CellPVP/BtnFree") && TryTap("CellPVP/BtnFree")) {
        Rest(kLookSeconds);
        if (TryTap("StartButton")) {
            Rest(kLookSeconds);
            Used("arena");
            return true;
        }
    }
    ClosePage(kBattle);
    return false;
}

bool AutoPlayer::ChallengeTier() {
    // A lost trial is tried again once the hero has grown a few levels.
    const int tier = Config::ToInt(Player().AdvancementTier);
    // Progress holds the tier here, so winning one clears the way for the next trial at once,
    // while a loss waits for three more levels.
    const bool grown = tier != lastTrial_.progress || Player().Level.Get() >= lastTrial_.level + kLevelsBeforeRetry;
    if (milestones_["tier"].opened < 0 || !grown || !OpenPage(kHero)) return false;
    TryTap("PageCharacter/Tab1");
    Rest(kLookSeconds);
    for (const Node* button : NodeQuery::FindVisible("CellAdvancementTier/BtnChallenge")) {
        if (!IsEnabledNode(*button) || !TryTap(*button)) continue;
        Rest(kLookSeconds);
        // As in EnterDungeons, the trial is noted only once the battle has left the stage.
        if (!IsInStage()) {
            lastTrial_ = {tier, Player().Level.Get()};
            Used("tier");
            return true;
        }
        break;
    }
    // Goes back to the first tab before closing, because the page remembers the tab it was left
    // on.
    TryTap("PageCharacter/Tab0");
    ClosePage(kHero);
    return false;
}

// The report

std::string AutoPlayer::Report() const {
    std::string report = fmt::format("{:<20} {:>8} {:>8}\n", "feature", "opened", "used");
    std::vector<std::pair<std::string, Milestone>> rows(milestones_.begin(), milestones_.end());
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        // A feature that never opened sorts behind all others instead of first, where its negative
        // minute would put it. The stable sort keeps equal minutes in the order of milestones_.
        const auto key = [](const Milestone& m) { return m.opened < 0 ? 1e18 : m.opened; };
        return key(a.second) < key(b.second);
    });
    for (const auto& [feature, milestone] : rows)
        report += fmt::format("{:<20} {:>8} {:>8}\n", feature, Minute(milestone.opened), Minute(milestone.used));
    report += stages_.Table(Minutes()) + "\n" + stages_.ExperienceLine() + "\n";
    const UserDataSystem& player = Player();
    report += fmt::format("after {:.1f} minutes of play: chapter {} stage {}, highest {}-{}, level {}, power {}",
                          Minutes(), player.BattleChapter.Get(), player.BattleStage.Get(), player.UserHighestChapter,
                          player.UserHighestStage, player.Level.Get(), player.CombatPower.Get());
    return report;
}

// Fails at the first feature without a use, with the whole report in the message. A name that was
// never recorded fails in the same way, so the names must be those used above.
void AutoPlayer::ExpectUsed(const std::vector<std::string>& features) const {
    for (const std::string& feature : features) {
        const auto found = milestones_.find(feature);
        if (found == milestones_.end() || found->second.used < 0)
            Fail("The player never used \"{}\":\n{}", feature, Report());
    }
}

// Checks the highest number of levels held at any noted moment of the run, not what is held at the
// end.
void AutoPlayer::ExpectExperienceStoredAtMost(int most) const {
    if (stages_.MostLevelsHeld() > most)
        Fail("The hero held experience for {} levels, more than {}:\n{}", stages_.MostLevelsHeld(), most, Report());
}
