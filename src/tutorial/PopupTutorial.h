#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/ClearPlace.h"
#include "framework/screens/UIBase.h"
#include "tables/rows/QuestTables.h"
#include "tutorial/TutorialTypes.h"

class ArrowIndicator;
class Label;
class TutorialNavigatorElement;

/// The tutorial's overlay: the guide with her speech bubble, and the arrows. It runs one step at a time and lets taps
/// through to the game. It has no hide animation, so the next step can open it again at once.
class PopupTutorial : public Zun::UIBase {
public:
    /// A size and a width at which the speech may be drawn, its words wrapped to the width.
    struct SpeechForm {
        float scale;
        float width;
    };

    using UIBase::Show;
    /// Starts a step, unless one is running.
    void Show(TYPE_NAVIGATOR type);
    /// While a step waits for any touch, that touch must not also press what lies under it.
    void CatchTouches(bool catches);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    Routine Run(TYPE_NAVIGATOR type);

    void StartSpeech(const Zun::TutorialData& row);
    /// Types the words of the step being spoken that fit what its target shows now, from the first letter.
    void TypeSpeech();
    void ShowSpeech(bool shown);
    /// Moves the speech off what the player reads beneath it, the arrows and their targets, if it lies on them, and
    /// draws it smaller where no place leaves room for it at its own size.
    void PlaceSpeech(const ClearPlace& place);
    struct SpeechFit {
        const SpeechForm* form;
        Vec2 position;
        float covered;
    };
    /// Moves the speech where it covers nothing, if there is such a place now; otherwise it stays as it is.
    void MoveIntoRoom(const ClearPlace& place);
    /// Draws the speech in `form`, its words wrapped anew.
    void TakeSpeechForm(const SpeechForm& form);
    /// Where the speech in `form` covers least, nearest to its own place.
    SpeechFit FitSpeech(const ClearPlace& place, const SpeechForm& form);
    /// The first form, and its place, in which the speech covers nothing, or else the one in which it covers least.
    SpeechFit BestSpeechFit(const ClearPlace& place);
    /// Where the guide and her bubble stand, as one box.
    Rect SpeechBox() const;

    /// An arrow has nothing to point at on a popup that holds none of the targets: one the player opened in the middle
    /// of the step, say.
    void KeepArrowsOffPopups(ClearPlace& place, const std::vector<TutorialNavigatorElement*>& elements) const;
    void UpdateArrow(ArrowIndicator& arrow, const TutorialNavigatorElement& element, const ClearPlace& beneath);
    void MarkTarget(Watched& mark, const ArrowIndicator& arrow, const TutorialNavigatorElement& element);
    /// Stands the arrow on the side of its target where it covers least of what the player reads.
    void PointBeside(ArrowIndicator& arrow, const Node& target, ClearPlace place);
    /// Raises the popup above those that have opened since, but for one that the player opened aside.
    void UpdatePopup();
    /// Raises the popup when one that opened since has covered what it shows.
    void StayOnTop();
    /// A popup that opens once the player has tapped aside in a step is one the player chose to open, such as the
    /// settings; the guide stays beneath it until it closes. One that opens by itself, such as a summon's heroes or a
    /// reward, is what the step speaks of.
    void NoteOpenedPopups();
    /// A toast keeps clear of the speech, and the speech makes room for one that finds none beside it, so that both are
    /// read and the screen beneath them too.
    void KeepSpeechOffToasts(ClearPlace& place) const;
    bool IsOpenedAside(const Zun::UIBase& popup) const;
    /// Whether a press at `point` goes where the guide leads, or can open nothing: on one of the guide's targets, this
    /// step's or one that an earlier step showed (the summon button pressed again while the heroes are on their way),
    /// on the guide itself, on a backdrop, or on nothing that takes a press.
    bool FollowsTheGuide(Vec2 point) const;

    Ref<Node> ObjSpeech{this, "ObjSpeech"};
    Ref<Node> ObjGuide{this, "ObjGuide"};
    Ref<Node> ObjSpeechBubble{this, "ObjSpeechBubble"};
    Ref<Label> TextSpeechMessage{this, "TextSpeechMessage"};
    Ref<Node> ObjArrow{this, "ObjArrow"};
    Ref<Node> ObjTouchCatcher{this, "ObjTouchCatcher"};
    Ref<Node> ObjSpeechPlace{this, "ObjSpeechPlace"};
    Zun::CellList<ArrowIndicator> _arrowIndicators{this, "ObjArrowIndicator"};
    /// One for each arrow, over its target while the arrow shows.
    Zun::CellList<Watched> targetMarks_{this, "ObjTargetMark"};
    bool stepRunning_ = false;
    bool typed_ = false;
    /// The step whose words the bubble shows, and the key of the words typed.
    Zun::TutorialData speaking_;
    std::string speechKey_;
    SteadyPlace speechPlace_;
    const SpeechForm* speechForm_ = nullptr;
    int framesCovering_ = 0;
    /// The popups open since the step began, and those of them that the player opened aside.
    std::vector<const Zun::UIBase*> popupsOfStep_;
    std::vector<const Zun::UIBase*> popupsAside_;
    bool tappedAside_ = false;
    /// The player has pressed beside what the guide leads to in this frame; it counts from the next frame on.
    bool pressedAside_ = false;
};
