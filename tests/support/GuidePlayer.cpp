#include "support/GuidePlayer.h"

#include <algorithm>

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "player/UserDataSystem.h"
#include "support/GameHarness.h"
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

UserDataSystem& Player() {
    return GameHarness::Player();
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
    // In the middle of one of the guide's chapters its popups are its own, and the player waits for its next step.
    const bool isBetweenChapters =
        Player().TutorialSequence.Get() == 1 || GameRoot::Instance().TutorialSystem().IsFinishTutorial();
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

void GuidePlayer::Note() {
    const UserDataSystem& player = Player();
    const Moment now{Minutes(), player.BattleChapter.Get(), player.BattleStage.Get()};
    const bool isInStage = player.TypeBattle == Config::TYPE_BATTLE::NORMAL;
    if (isInStage && (stages_.empty() || stages_.back().chapter != now.chapter || stages_.back().stage != now.stage))
        stages_.push_back(now);
    if (isInStage) stageLog_.Note(now.minute, now.chapter, now.stage);
    stageLog_.NoteExperience(now.minute, player.Level.Get(), GameHarness::LevelsOfExperienceHeld());

    const bool isDead = IsHeroDownInStage();
    if (isDead && !wasDead_) deaths_.push_back(now);
    wasDead_ = isDead;

    for (int chapter = 1; chapter <= GuideChapter(); ++chapter) guideChapters_.try_emplace(chapter, now.minute);
    if (finishedAt_ < 0 && GameRoot::Instance().TutorialSystem().IsFinishTutorial()) finishedAt_ = now.minute;
}

void GuidePlayer::Rest(double seconds) {
    played_ += game_.Pass(seconds);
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
    report += "\n" + stageLog_.Table(Minutes()) + "\n" + stageLog_.ExperienceLine();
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

void GuidePlayer::ExpectNoDeathBeforeGear() const {
    const auto gear = guideChapters_.find(kAfterGearChapters);
    const double shownAt = gear == guideChapters_.end() ? Minutes() + 1 : gear->second;
    if (std::ranges::any_of(deaths_, [shownAt](const Moment& death) { return death.minute < shownAt; }))
        Fail("The hero fell before the guide had shown growth, levels and gear:\n{}", Report());
}
