/*
 * Drives the tutorial through the rows of its table, with the player's stored index and sequence
 * as the position. ExecuteTutorial starts the current step once its quest condition is met and the
 * opening popups are over. RunTutorial then looks up the row's target, collects the elements that
 * may show arrows and hands the step to PopupTutorial, which calls MoveToNextTutorial when the
 * step ends. Screens register their nodes, events and arrow conditions with the elements made in
 * the constructor.
 */
#include "tutorial/ZunTutorialSystem.h"

#include <algorithm>

#include "battle/controller/InGameController.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Pressable.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerQuests.h"
#include "server/requests/RewardRequests.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/TutorialNavigatorElement.h"

namespace {

const Zun::Tutorial& Tutorials() {
    return Zun::GetTable<Zun::Tutorial>();
}

// Joins the five step columns as decimal digits: 1, 2, 1, 0, 0 gives 12100, the form of the keys
// in Elements. Each column must stay within 0 to 9, or it would carry into the one before it and
// could match another target.
int MakeStepIndex(const Zun::TutorialData& row) {
    int64_t index = 0;
    for (const int digit : {row.step1, row.step2, row.step3, row.step4, row.step5}) index = index * 10 + digit;
    return static_cast<int>(index);
}

/// Whether `outer` is `stepIndex` with none or some of its last digits zeroed.
bool LeadsTo(int outer, int stepIndex) {
    // Integer division drops the last digits and the product puts zeros in their place: 12100
    // accepts 12100, 12000 and 10000, but not 11000.
    const int places[] = {1, 10, 100, 1000, 10000};
    return std::any_of(std::begin(places), std::end(places),
                       [&](int place) { return outer == stepIndex / place * place; });
}

/// A step may close every popup, so none begins while the opening popups show; their end starts the current step.
bool AreOpeningPopupsOver() {
    // Without a battle controller the answer is false, so no step begins before there is a battle.
    const InGameController* battle = InGameController::GetInGameController();
    return battle && !battle->IsShowingOpeningPopups();
}

}  // namespace

ZunTutorialSystem::ZunTutorialSystem() {
    for (const NavigatorKind& kind : AllNavigatorKinds()) {
        Navigators[kind.type] = kind.make();
        Elements[kind.stepIndex] = kind.type;
    }
}

ZunTutorialSystem::~ZunTutorialSystem() = default;

void ZunTutorialSystem::BindWithTutorialElement(TYPE_NAVIGATOR type, Node& target, const Subject<>& onNext,
                                                std::function<bool()> filter) {
    Navigators.at(type)->Bind(target, onNext, std::move(filter));
}

void ZunTutorialSystem::SetArrowTracker(TYPE_NAVIGATOR type, std::function<bool()> tracker, Node* viewport) {
    TutorialNavigatorElement& element = *Navigators.at(type);
    element.ArrowTracker = std::move(tracker);
    element.Viewport = viewport;
}

void ZunTutorialSystem::SetSpeechKey(TYPE_NAVIGATOR type, std::function<std::string(const std::string& key)> choose) {
    Navigators.at(type)->SpeechKey = std::move(choose);
}

std::string ZunTutorialSystem::SpeechKey(const Zun::TutorialData& row) const {
    const TutorialNavigatorElement* element = GetTutorialElement(GetElement(MakeStepIndex(row)));
    if (!element || !element->SpeechKey) return row.text;
    std::string key = element->SpeechKey(row.text);
    // A chosen key that has no text falls back to the row's own key, so the bubble isn't left
    // blank by it.
    return Zun::GetString(key).empty() ? row.text : key;
}

void ZunTutorialSystem::Init() {
    // Stored values below 1 are raised to 1, since each tutorial is entered at sequence 1; later
    // progress stays as it is.
    UserData<PlayerProgress>().SetTutorialInfo(std::max(UserData<PlayerProgress>().TutorialIndex.Get(), 1),
                                               std::max(UserData<PlayerProgress>().TutorialSequence.Get(), 1));
}

void ZunTutorialSystem::ExecuteTutorial() {
    const auto isDue = [this] {
        return CurrentTutorialData().start_condition <= UserData<PlayerQuests>().GetQuestAlways()->Index &&
               AreOpeningPopupsOver();
    };
    if (!isDue()) return;
    const Owner session = GameRoot::Instance().Session();
    Timer::NextFrame(session, [=, this] {
        // The running step may have moved on to a gated one meanwhile.
        InGameController::Instance().WhenRunning(session, [=, this] {
            // The condition is tested again because a frame, and perhaps a wait for the battle,
            // has passed since the first test: the position may have changed or opening popups may
            // have appeared.
            if (isDue()) RunTutorial();
        });
    });
}

// PopupTutorial clears its running flag before it calls this, so the RunTutorial below can start
// the next step at once; Show ignores a step while another runs.
void ZunTutorialSystem::MoveToNextTutorial() {
    const int index = UserData<PlayerProgress>().TutorialIndex.Get();
    // From tutorial 3, sequence 4, the next row is 3 and 5 if it exists, or else 4 and 1.
    const Zun::TutorialData* next = Tutorials().Find({index, UserData<PlayerProgress>().TutorialSequence.Get() + 1});
    if (!next) next = Tutorials().Find({index + 1, 1});
    if (!next) {
        UserData<PlayerProgress>().SetTutorialInfo(index, 1);
        return EndTutorial();
    }

    UserData<PlayerProgress>().SetTutorialInfo(next->idx, next->sequence_idx);
    // A nonzero condition may not be met yet, so the overlay closes and ExecuteTutorial decides
    // when the step starts.
    if (next->start_condition != 0) {
        EndTutorial();
        return ExecuteTutorial();
    }
    // The new position is already stored, so when opening popups hold the step back, a later
    // ExecuteTutorial finds it as the current one.
    AreOpeningPopupsOver() ? RunTutorial() : EndTutorial();
    SendUpdateTutorial();
}

void ZunTutorialSystem::EndTutorial() {
    // PopupTutorial draws one arrow for each entry here, so the list is emptied along with the
    // overlay.
    CurrentArrowTrackers.clear();
    UIHelper::CloseUI<PopupTutorial>();
}

Zun::TutorialData ZunTutorialSystem::CurrentTutorialData() const {
    return Tutorials().GetData(
        {UserData<PlayerProgress>().TutorialIndex.Get(), UserData<PlayerProgress>().TutorialSequence.Get()});
}

bool ZunTutorialSystem::IsFinishTutorial() const {
    return static_cast<TYPE_TUTORIAL>(CurrentTutorialData().type) == TYPE_TUTORIAL::FINISH;
}

TYPE_NAVIGATOR ZunTutorialSystem::GetElement(int stepIndex) const {
    const auto found = Elements.find(stepIndex);
    return found == Elements.end() ? TYPE_NAVIGATOR::NONE : found->second;
}

TutorialNavigatorElement* ZunTutorialSystem::GetTutorialElement(TYPE_NAVIGATOR type) const {
    const auto found = Navigators.find(type);
    return found == Navigators.end() ? nullptr : found->second.get();
}

bool ZunTutorialSystem::IsLeadingTo(TYPE_NAVIGATOR type) const {
    const TutorialNavigatorElement* element = GetTutorialElement(type);
    return element && std::ranges::find(CurrentArrowTrackers, element) != CurrentArrowTrackers.end();
}

bool ZunTutorialSystem::IsATarget(const Node& node) const {
    // Goes through every registered element, not just the current arrows, so that a target from an
    // earlier step still counts.
    return std::ranges::any_of(Navigators, [&](const auto& entry) {
        const Node* target = entry.second->Target.Get();
        if (!target) return false;
        // A target may be a picture or label inside a button, while a press is reported on the
        // button itself. So the nearest Pressable at or above the target matches too, as do the
        // target and whatever lies inside it.
        const auto* control = target->GetComponentInParent<Pressable>();
        return &node == target || node.IsInside(*target) || (control && &control->GetNode() == &node);
    });
}

void ZunTutorialSystem::RunTutorial() {
    if (IsFinishTutorial()) return EndTutorial();

    const TYPE_NAVIGATOR type = GetElement(MakeStepIndex(CurrentTutorialData()));
    // Set before the popup is shown, since its LateUpdate sizes and places the arrows from this
    // list.
    CurrentArrowTrackers = GetUpdatedArrowTrakcers();
    GameRoot::Instance().UISystem().GetUI<PopupTutorial>([type](PopupTutorial& popup) {
        // Between steps the popup may still be open, and then it only takes the new step.
        if (!popup.IsShown()) UIHelper::OpenUI<PopupTutorial>();
        popup.Show(type);
    });
}

void ZunTutorialSystem::SendUpdateTutorial() {
    Server<RewardRequests>().SendUpdateTutorial(UserData<PlayerProgress>().TutorialIndex.Get(),
                                                UserData<PlayerProgress>().TutorialSequence.Get());
}

std::vector<TutorialNavigatorElement*> ZunTutorialSystem::GetUpdatedArrowTrakcers() const {
    const Zun::TutorialData current = CurrentTutorialData();
    std::vector<TutorialNavigatorElement*> elements;
    for (const Zun::TutorialData& row : Tutorials().DataList()) {
        if (row.idx != current.idx) continue;
        // Targets on the way to the current one are collected too: for 12100, the rows of 12000
        // and 10000 join it. Each element's own tracker then decides whether its arrow shows, so
        // the player can be led back through a tab or popup that has closed.
        if (LeadsTo(MakeStepIndex(row), MakeStepIndex(current))) {
            TutorialNavigatorElement* element = GetTutorialElement(GetElement(MakeStepIndex(row)));
            const bool isListed = std::find(elements.begin(), elements.end(), element) != elements.end();
            // Several rows can name the same target; listing it once keeps two arrows from
            // standing on it.
            if (static_cast<TYPE_TUTORIAL>(row.type) == TYPE_TUTORIAL::SPEECH_ONLY || !element || isListed) continue;
            elements.push_back(element);
        }
        if (row.sequence_idx == current.sequence_idx) break;
    }
    return elements;
}
