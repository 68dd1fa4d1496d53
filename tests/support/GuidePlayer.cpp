#include "support/GuidePlayer.h"

#include <algorithm>
#include <optional>

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "player/UserDataSystem.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "support/GameHarness.h"
#include "support/NodeQuery.h"
#include "support/Script.h"
#include "support/TutorialGuide.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

/// How long the player looks at the screen between two moves; a fallen hero stays down for longer.
constexpr double kLookSeconds = 0.5;
/// A newcomer reads each of the guide's bubbles before doing what it asks: a moment to find it, then some fifteen
/// letters a second.
constexpr double kGlanceSeconds = 1;
constexpr double kSecondsPerLetter = 1.0 / 15;

// The guide's chapters that show the growth page, hero levels and gear; the one after the gear's is the first that
// comes when all three have been shown.
constexpr int kGrowthChapter = 2;
constexpr int kLevelsChapter = 3;
constexpr int kGearChapter = 7;
constexpr int kAfterGearChapters = 9;

constexpr std::string_view kBubble = "PopupTutorial/TextSpeechMessage";

constexpr std::string_view kDeathGuide = "PopupDeathGuide";
/// The bottom tab of the hero page that the guide's levels chapter showed, and the level-up button it pointed at there.
constexpr std::string_view kHeroTab = "BottomTab0";
constexpr std::string_view kHeroPage = "PageCharacter";
constexpr std::string_view kLevelUpButton = "PageCharacter/BtnLevelUp";
/// Each tap of the level-up button buys one level; the player taps it at most that many times on one visit.
constexpr int kMostLevelTaps = 200;
/// The bottom tab of the page that the guide's growth chapter showed, and that page's stat names.
constexpr std::string_view kGrowthTab = "BottomTab1";
constexpr std::string_view kGrowthPage = "PageGroth";
constexpr std::string_view kStatNames = "PageGroth/TextStatName";
constexpr std::string_view kUpgradeButton = "BtnUpgrade";
constexpr std::string_view kRepeatSwitch = "HUDMain/CheckRepeatBattle";
constexpr std::string_view kRepeatSwitchOn = "HUDMain/CheckRepeatBattle/On";
/// How long the player holds one stat's upgrade button before turning to the next, and how many turns it takes at
/// most before it leaves the page.
constexpr double kHoldSeconds = 1;
constexpr int kMostHoldTurns = 200;
/// Popups closed at most before the player goes to do what the death guide said.
constexpr int kMostPopupsClosed = 5;
/// After a fall the player tries the stage again, by switching repeat off, only once its power has grown by this share
/// since the fall. Trying again at once, with the gold of the last few waves spent, meets the boss that won at much
/// the same strength and falls again; a tenth more is a hero clearly stronger than the one that fell, yet in the first
/// chapter the gold of a minute or two of waves buys it, so the player is soon back at the boss.
constexpr double kGrowthBeforeRetry = 0.1;
/// While it waits to have grown that much, it comes back this often to spend the gold that the waves gave meanwhile.
constexpr double kSpendAgainSeconds = 15;
/// The gold by minute is told every that many minutes.
constexpr int kGoldEveryMinutes = 5;
/// The report tells each stand in front of a stage longer than this.
constexpr double kToldStandMinutes = 1;

UserDataSystem& Player() {
    return GameHarness::Player();
}

/// A main stage being fought, with the hero on its feet.
bool IsBattleRunning() {
    const MainCharacter* hero = InGameController::Hero();
    return hero && Player().TypeBattle == Config::TYPE_BATTLE::NORMAL && !hero->IsDead() &&
           !InGameController::Instance().IsPause;
}

bool IsHeroDownInStage() {
    const MainCharacter* hero = InGameController::Hero();
    return hero && Player().TypeBattle == Config::TYPE_BATTLE::NORMAL && hero->IsDead();
}

/// The guide's chapter, counting the end of the guide as the one after the last.
int GuideChapter() {
    const ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    return tutorial.IsFinishTutorial() ? Player().TutorialIndex.Get() + 1 : Player().TutorialIndex.Get();
}

/// Whether `words` hold `name`, in small or capital letters alike.
bool Holds(std::string_view words, std::string_view name) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    const auto same = [&](char a, char b) { return lower(a) == lower(b); };
    return !name.empty() && !std::ranges::search(words, name, same).empty();
}

bool TryTap(GameHarness& game, std::string_view path) {
    for (const Node* node : NodeQuery::FindVisible(path)) {
        if (const std::optional<Vec2> point = NodeQuery::ReachablePoint(*node)) {
            game.TapAt(*point);
            return true;
        }
    }
    return false;
}

/// A point that reaches `node`, dragging its list first where it lies outside.
std::optional<Vec2> PointInView(GameHarness& game, const Node& node) {
    std::optional<Vec2> point = NodeQuery::ReachablePoint(node);
    if (!point && TutorialGuide::DragIntoView(game, node)) point = NodeQuery::ReachablePoint(node);
    return point;
}

bool IsEnabled(const Node& node) {
    const Control* control = node.GetComponent<Control>();
    return control && control->Interactable();
}

/// The node of that name below the nearest node at or above `node` that has one.
const Node* FindAbove(const Node& node, std::string_view child) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Node* found = at->Find(child)) return found;
    }
    return nullptr;
}

std::string Minute(double minute) {
    return minute < 0 ? "-" : fmt::format("{:.1f}", minute);
}

}  // namespace

GuidePlayer::GuidePlayer(GameHarness& game) : game_(game) {}

void GuidePlayer::Play(double seconds) {
    const double end = played_ + seconds;
    while (played_ < end) {
        played_ += game_.KeepPlaying();
        Note();
        Act();
        Rest(kLookSeconds);
    }
    Note();
}

void GuidePlayer::Act() {
    if (GameRoot::Instance().UISystem().IsLocked() || game_.IsVisible("PageLoading") || IsReading()) return;
    if (ReadDeathGuide()) return;
    // In the middle of one of the guide's chapters its popups are its own, and the player waits for its next step.
    const bool isBetweenChapters =
        Player().TutorialSequence.Get() == 1 || GameRoot::Instance().TutorialSystem().IsFinishTutorial();
    if (isBetweenChapters && isDeathGuideToDo_ && played_ >= spendAgainAt_ && IsBattleRunning())
        return FollowDeathGuide();
    if (!isBetweenChapters && !game_.IsVisible("PopupTutorial")) return;
    if (!TutorialGuide::Follow(game_) && isBetweenChapters) TutorialGuide::ClosePopup(game_);
}

bool GuidePlayer::IsReading() {
    const std::string text = game_.IsVisible(kBubble) ? game_.TextOf(kBubble) : "";
    // A bubble that is still being written counts from its last letter.
    if (text != bubble_) readUntil_ = played_ + kGlanceSeconds + static_cast<double>(text.size()) * kSecondsPerLetter;
    bubble_ = text;
    return !text.empty() && played_ < readUntil_;
}

bool GuidePlayer::ReadDeathGuide() {
    const std::vector<Node*> guide = NodeQuery::FindVisible(kDeathGuide);
    if (guide.empty()) {
        if (deathGuideSeenAt_ >= 0) isDeathGuideToDo_ = true;
        deathGuideSeenAt_ = -1;
        return false;
    }
    if (deathGuideSeenAt_ < 0) deathGuideSeenAt_ = played_;
    std::string words;
    for (const std::string& text : NodeQuery::TextsAsRead(*guide.front())) words += text + "\n";
    const double letters = (played_ - deathGuideSeenAt_ - kGlanceSeconds) / kSecondsPerLetter;
    deathGuideRead_ =
        words.substr(0, static_cast<std::size_t>(std::clamp(letters, 0.0, static_cast<double>(words.size()))));
    // Once it is read to its end, the player closes it rather than wait.
    if (deathGuideRead_.size() == words.size()) TutorialGuide::ClosePopup(game_);
    return true;
}

void GuidePlayer::FollowDeathGuide() {
    for (int closed = 0; closed < kMostPopupsClosed && TutorialGuide::ClosePopup(game_); ++closed) Rest(kLookSeconds);
    LevelUpIfNamed();
    SpendOnNamedStats();
    // With nothing left to spend, the player tries again once it has grown, or else waits for more gold.
    if (!IsNamedInDeathGuide(game_.TextOf(kRepeatSwitch)) || HasGrownSinceTheFall()) {
        isDeathGuideToDo_ = false;
        SwitchOffRepeatIfNamed();
    } else {
        spendAgainAt_ = played_ + kSpendAgainSeconds;
    }
}

uint64_t GuidePlayer::Power() {
    return UserData<PlayerGrowth>().CombatPower.Get();
}

bool GuidePlayer::HasGrownSinceTheFall() const {
    return static_cast<double>(Power()) >= static_cast<double>(powerAtFall_) * (1 + kGrowthBeforeRetry);
}

bool GuidePlayer::IsNamedInDeathGuide(std::string_view name) const {
    return Holds(deathGuideRead_, name);
}

void GuidePlayer::LevelUpIfNamed() {
    if (!game_.IsVisible(kHeroPage) && !TryTap(game_, kHeroTab)) return;
    Rest(kLookSeconds);
    for (int tap = 0; tap < kMostLevelTaps; ++tap) {
        const std::vector<Node*> buttons = NodeQuery::FindVisible(kLevelUpButton);
        if (buttons.empty() || !IsEnabled(*buttons.front())) break;
        const std::vector<std::string> texts = NodeQuery::Texts(*buttons.front());
        if (texts.empty() || !IsNamedInDeathGuide(texts.front())) break;
        const std::optional<Vec2> point = PointInView(game_, *buttons.front());
        if (!point) break;
        game_.TapAt(*point);
        // The button waits for the server's answer before it takes the next tap.
        Rest(kLookSeconds);
    }
    if (game_.IsVisible(kHeroPage)) TryTap(game_, kHeroTab);
    Rest(kLookSeconds);
}

void GuidePlayer::SpendOnNamedStats() {
    if (!game_.IsVisible(kGrowthPage) && !TryTap(game_, kGrowthTab)) return;
    Rest(kLookSeconds);
    std::vector<const Node*> buttons;
    for (const Node* name : NodeQuery::FindVisible(kStatNames)) {
        const std::vector<std::string> texts = NodeQuery::Texts(*name);
        if (texts.empty() || !IsNamedInDeathGuide(texts.front())) continue;
        if (const Node* button = FindAbove(*name, kUpgradeButton)) buttons.push_back(button);
    }
    for (int turn = 0; turn < kMostHoldTurns; ++turn) {
        bool held = false;
        for (const Node* button : buttons) {
            if (!NodeQuery::IsVisible(*button) || !IsEnabled(*button)) continue;
            const std::optional<Vec2> point = PointInView(game_, *button);
            if (!point) continue;
            Hold(*point, kHoldSeconds);
            held = true;
        }
        if (!held) break;
    }
    if (game_.IsVisible(kGrowthPage)) TryTap(game_, kGrowthTab);
    Rest(kLookSeconds);
}

void GuidePlayer::SwitchOffRepeatIfNamed() {
    if (game_.IsVisible(kRepeatSwitchOn) && IsNamedInDeathGuide(game_.TextOf(kRepeatSwitch)))
        TryTap(game_, kRepeatSwitch);
    Rest(kLookSeconds);
}

void GuidePlayer::Note() {
    const UserDataSystem& player = Player();
    const Moment now{Minutes(), player.BattleChapter.Get(), player.BattleStage.Get()};
    const bool isInStage = player.TypeBattle == Config::TYPE_BATTLE::NORMAL;
    if (isInStage && (stages_.empty() || stages_.back().chapter != now.chapter || stages_.back().stage != now.stage))
        stages_.push_back(now);
    if (isInStage) stageLog_.Note(now.minute, now.chapter, now.stage);
    stageLog_.NoteExperience(now.minute, player.Level.Get(), GameHarness::LevelsOfExperienceHeld());

    const bool isDead = IsHeroDownInStage();
    // The fall moves the battle a stage back at once, so a death is told at the stage last fought on its feet.
    if (isInStage && !isDead) fought_ = now;
    if (isDead && !wasDead_) {
        deaths_.push_back({now.minute, fought_.chapter, fought_.stage});
        // A player who has read the death guide before does what it said again, whether or not it shows again.
        isDeathGuideToDo_ = !deathGuideRead_.empty();
        powerAtFall_ = Power();
        spendAgainAt_ = 0;
    }
    wasDead_ = isDead;

    while (std::ssize(goldByMinute_) <= static_cast<int>(now.minute))
        goldByMinute_.push_back(UserData<PlayerGoods>().Gold.Get());

    for (int chapter = 1; chapter <= GuideChapter(); ++chapter) guideChapters_.try_emplace(chapter, now.minute);
    if (finishedAt_ < 0 && GameRoot::Instance().TutorialSystem().IsFinishTutorial()) finishedAt_ = now.minute;
}

void GuidePlayer::Rest(double seconds) {
    played_ += game_.Pass(seconds);
}

void GuidePlayer::Hold(Vec2 point, double seconds) {
    const DateTime before = game_.UtcNow();
    game_.HoldAt(point, seconds);
    played_ += (game_.UtcNow() - before).TotalSeconds();
}

std::string GuidePlayer::Report() const {
    const auto shown = [this](int chapter) {
        const auto found = guideChapters_.find(chapter);
        return Minute(found == guideChapters_.end() ? -1 : found->second);
    };
    std::string report =
        fmt::format("guide: growth at {}, hero levels at {}, gear at {}, all shown at {}, over at {} minutes\n",
                    shown(kGrowthChapter), shown(kLevelsChapter), shown(kGearChapter), shown(kAfterGearChapters),
                    Minute(finishedAt_));
    report += "stages:";
    for (const Moment& moment : stages_)
        report += fmt::format(" {}-{} ({})", moment.chapter, moment.stage, Minute(moment.minute));
    report += fmt::format("\ndeaths: {}", deaths_.size());
    for (const Moment& moment : deaths_)
        report += fmt::format(" {}-{} ({})", moment.chapter, moment.stage, Minute(moment.minute));
    report += "\n" + stageLog_.Table(Minutes()) + "\ngold by minute:";
    for (int minute = 0; minute < std::ssize(goldByMinute_); minute += kGoldEveryMinutes)
        report += fmt::format(" {}:{}", minute, goldByMinute_[minute]);
    const HeldBack heldBack = LongestHeldBack();
    report += fmt::format("\nlongest below the furthest stage: {:.1f} minutes from minute {}\n", heldBack.minutes,
                          Minute(heldBack.from));
    report += fmt::format("stands over {} minute:", kToldStandMinutes);
    for (const Stand& stand : Stands()) {
        if (stand.minutes > kToldStandMinutes)
            report += fmt::format(" {}-{} {:.1f}", stand.reached.chapter, stand.reached.stage, stand.minutes);
    }
    report += "\n";
    report += stageLog_.ExperienceLine();
    const UserDataSystem& player = Player();
    report +=
        fmt::format("\nafter {:.1f} minutes of play: chapter {} stage {}, highest {}-{}, level {}, guide chapter {}",
                    Minutes(), player.BattleChapter.Get(), player.BattleStage.Get(), player.UserHighestChapter,
                    player.UserHighestStage, player.Level.Get(), GuideChapter());
    return report;
}

void GuidePlayer::ExpectDeathsAtMost(int most) const {
    if (std::ssize(deaths_) > most) Fail("The hero fell {} times, more than {}:\n{}", deaths_.size(), most, Report());
}

void GuidePlayer::ExpectExperienceHeldAtMost(int levels) const {
    if (stageLog_.MostLevelsHeld() > levels)
        Fail("The hero held the experience of {} levels, more than {}:\n{}", stageLog_.MostLevelsHeld(), levels,
             Report());
}

GuidePlayer::HeldBack GuidePlayer::LongestHeldBack() const {
    const auto place = [](const Moment& moment) { return std::pair{moment.chapter, moment.stage}; };
    std::pair furthest{0, 0};
    double since = -1;
    HeldBack longest{-1, 0};
    const auto endStretch = [&](double minute) {
        if (since >= 0 && minute - since > longest.minutes) longest = {since, minute - since};
        since = -1;
    };
    for (const Moment& moment : stages_) {
        if (place(moment) >= furthest) {
            endStretch(moment.minute);
            furthest = place(moment);
        } else if (since < 0) {
            since = moment.minute;
        }
    }
    endStretch(Minutes());
    return longest;
}

void GuidePlayer::ExpectMovesOnAfterADeath(double minutes) const {
    const HeldBack heldBack = LongestHeldBack();
    if (heldBack.minutes > minutes)
        Fail(
            "From minute {:.1f}, the hero stood {:.1f} minutes below the furthest stage it had reached, more than {}, "
            "holding {} gold now:\n{}",
            heldBack.from, heldBack.minutes, minutes, UserData<PlayerGoods>().Gold.Get(), Report());
}

std::vector<GuidePlayer::Stand> GuidePlayer::Stands() const {
    const auto place = [](const Moment& moment) { return std::pair{moment.chapter, moment.stage}; };
    std::vector<Stand> stands;
    for (const Moment& moment : stages_) {
        if (!stands.empty() && place(moment) <= place(stands.back().reached)) continue;
        if (!stands.empty()) stands.back().minutes = moment.minute - stands.back().reached.minute;
        stands.push_back({moment, 0});
    }
    if (!stands.empty()) stands.back().minutes = Minutes() - stands.back().reached.minute;
    return stands;
}

GuidePlayer::Stand GuidePlayer::LongestStand() const {
    const std::vector<Stand> stands = Stands();
    const auto longest = std::ranges::max_element(stands, {}, &Stand::minutes);
    return longest == stands.end() ? Stand{} : *longest;
}

void GuidePlayer::ExpectStandsAtMost(double minutes) const {
    const Stand longest = LongestStand();
    if (longest.minutes > minutes)
        Fail("From minute {:.1f}, the hero stood {:.1f} minutes in front of {}-{}, more than {}:\n{}",
             longest.reached.minute, longest.minutes, longest.reached.chapter, longest.reached.stage, minutes,
             Report());
}

void GuidePlayer::ExpectNoDeathOnAClearedStage() const {
    for (const Moment& death : deaths_) {
        std::pair furthest{0, 0};
        for (const Moment& moment : stages_) {
            if (moment.minute <= death.minute) furthest = std::max(furthest, std::pair{moment.chapter, moment.stage});
        }
        if (std::pair{death.chapter, death.stage} < furthest)
            Fail("At minute {:.1f} the hero fell on {}-{}, below {}-{} that it had reached:\n{}", death.minute,
                 death.chapter, death.stage, furthest.first, furthest.second, Report());
    }
}

void GuidePlayer::ExpectNoDeathBeforeGear() const {
    const auto gear = guideChapters_.find(kAfterGearChapters);
    const double shownAt = gear == guideChapters_.end() ? Minutes() + 1 : gear->second;
    if (std::ranges::any_of(deaths_, [shownAt](const Moment& death) { return death.minute < shownAt; }))
        Fail("The hero fell before the guide had shown growth, levels and gear:\n{}", Report());
}
