#pragma once

#include <map>

#include "engine/reactive/Subject.h"
#include "tables/rows/QuestTables.h"
#include "tutorial/TutorialTypes.h"

class Node;
class TutorialNavigatorElement;

/// Guides a new player through the rows of the Tutorial table. The position lives in the player data, and the server
/// hears of it whenever the player moves into a step that starts at once.
class ZunTutorialSystem {
public:
    ZunTutorialSystem();
    ~ZunTutorialSystem();

    // For screens. Binding again replaces the earlier values.

    /// The arrow points at `target`, and the first event of `onNext` (while `filter` holds) ends an action step.
    void BindWithTutorialElement(TYPE_NAVIGATOR type, Node& target, const Subject<>& onNext,
                                 std::function<bool()> filter = nullptr);
    /// The arrow shows while `tracker` holds. For a target in a scrolling list, pass the list's node too.
    void SetArrowTracker(TYPE_NAVIGATOR type, std::function<bool()> tracker, Node* viewport = nullptr);
    /// Where the guide's words on a target depend on its state, `choose` gives, from a step's key, the key of the words
    /// that fit the state shown now: a switch that is on already, say.
    void SetSpeechKey(TYPE_NAVIGATOR type, std::function<std::string(const std::string& key)> choose);

    // The flow.

    /// At each game load.
    void Init();
    /// Starts the current step once the battle runs, unless it waits for a later quest or the opening popups are
    /// showing, whose end calls this again.
    void ExecuteTutorial();
    void MoveToNextTutorial();
    void EndTutorial();

    /// All zero when the position names no row.
    Zun::TutorialData CurrentTutorialData() const;
    bool IsFinishTutorial() const;
    TYPE_NAVIGATOR GetElement(int stepIndex) const;
    TutorialNavigatorElement* GetTutorialElement(TYPE_NAVIGATOR type) const;
    /// The key of the words for `row` that fit what its target shows now; the row's own key when no other one has
    /// words in the player's language.
    std::string SpeechKey(const Zun::TutorialData& row) const;

    /// Whether the running step's arrows lead to `type`: it is the step's target or one on the way to it.
    bool IsLeadingTo(TYPE_NAVIGATOR type) const;
    /// Whether `node` is what one of the guide's steps points at, this one's or another's, lies inside it, or is the
    /// control that holds it.
    bool IsATarget(const Node& node) const;
    /// The running step's target and the ones that lead to it, outermost first.
    std::vector<TutorialNavigatorElement*> CurrentArrowTrackers;
    Subject<Zun::TutorialData> OnStartSpeech;
    Subject<Zun::TutorialData> OnFinishSpeech;

private:
    void RunTutorial();
    void SendUpdateTutorial();
    std::vector<TutorialNavigatorElement*> GetUpdatedArrowTrakcers() const;

    std::map<TYPE_NAVIGATOR, std::unique_ptr<TutorialNavigatorElement>> Navigators;
    std::map<int, TYPE_NAVIGATOR> Elements;
};
