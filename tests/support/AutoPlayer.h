#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/config/ContentEnums.h"
#include "support/StageLog.h"

class GameHarness;
class Node;

/// Plays a new account as a diligent player would, only by tapping, holding and dragging what the screen shows. It
/// follows the tutorial's arrows, closes what pops up, and otherwise goes round its chores: claiming, growing,
/// summoning, linking, equipping, and entering the boss, the dungeons, the arena and the tier trials whenever they are
/// open.
///
/// It reads the player's state to choose, as a person reads the screen, and notes when each feature first opened and
/// when it was first used, in minutes of play.
class AutoPlayer {
public:
    explicit AutoPlayer(GameHarness& game);

    /// Plays on for that many seconds of game time, signing in first if the game is not running.
    void Play(double seconds);
    /// A line for each feature: when it opened and when it was first used; then the progress reached.
    std::string Report() const;
    /// Fails unless every named feature has been used.
    void ExpectUsed(const std::vector<std::string>& features) const;
    /// Fails when the hero has held, at some moment, experience enough for more than `most` levels at once.
    void ExpectExperienceStoredAtMost(int most) const;

private:
    struct Chore {
        std::string feature;
        double period;
        std::function<bool()> run;
        double due = 0;
    };
    struct Milestone {
        double opened = -1;
        double used = -1;
    };

    void AddChores();
    void Think();
    bool HandleTutorial();
    bool HandlePopup();
    void RunDueChore();
    void NoteOpenings();
    void Used(const std::string& feature);
    void Rest(double seconds);
    double Minutes() const { return played_ / 60; }

    // Looking and tapping, each of which reports whether it could act.
    bool TryTap(std::string_view path);
    bool TryTap(const Node& node);
    bool TryHold(std::string_view path, double seconds);
    bool IsEnabled(std::string_view path) const;
    bool ScrollIntoView(const Node& node);
    bool OpenPage(int tab);
    /// Opens the hero page on its first tab.
    bool OpenHeroTab();
    void ClosePage(int tab);
    bool OpenMenuButton(std::string_view button);
    void CloseTopPopup();

    // The chores.
    bool ClaimQuestBar();
    bool ChallengeBoss();
    bool LevelHero();
    bool GrowStats();
    bool LearnSkills();
    bool EquipGear();
    bool MergeGear();
    bool LinkHeroes();
    bool RaiseLinkSkills();
    void OpenPassiveSlots();
    bool Summon();
    bool ClaimMail();
    bool OpenGiftBoxes();
    bool ClaimQuests();
    bool ClaimAttendance();
    bool EnterDungeons();
    /// A way into a dungeon, and whether it is a fight for a first clear rather than a sweep.
    struct Way {
        const Node* node = nullptr;
        bool isPush = false;
    };
    /// Of the enabled ways into a dungeon that its floors popup shows, the one to take.
    void ConfirmTicket();
    /// Whether the paused battle runs again within a few seconds.
    bool WaitForTheBattle();
    Way ChooseWay(Config::TYPE_DUNGEON type, const std::vector<Node*>& ways);
    bool EnterArena();
    bool ChallengeTier();

    GameHarness& game_;
    double played_ = 0;
    double lastBossTry_ = -1e9;
    int lastBossLevel_ = 0;
    std::string lastPopup_;
    int popupTries_ = 0;
    unsigned nextDungeon_ = 0;
    /// A fight that may be lost: the progress it was to add to, and the hero's level when it was tried.
    struct Attempt {
        int progress = -1;
        int level = 0;
    };
    std::map<Config::TYPE_DUNGEON, Attempt> lastPushes_;
    Attempt lastTrial_;
    bool sweepsNext_ = false;
    /// Of the account as it was first seen.
    int firstStatLevels_ = -1;
    std::vector<Chore> chores_;
    std::map<std::string, Milestone> milestones_;
    StageLog stages_;
    std::vector<std::pair<std::string, std::function<bool()>>> openings_;
};
