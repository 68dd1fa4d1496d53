#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "tutorial/TutorialTypes.h"

class ArrowIndicator;
class Label;
class TutorialNavigatorElement;

namespace Zun {
struct TutorialData;
}

/// The tutorial's overlay: the guide with her speech bubble, and the arrows. It runs one step at a time and lets taps
/// through to the game. It has no hide animation, so the next step can open it again at once.
class PopupTutorial : public Zun::UIBase {
public:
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
    void ShowSpeech(bool shown);
    void KeepSpeechClearOf(float arrowY);

    void UpdateArrow(ArrowIndicator& arrow, const TutorialNavigatorElement& element);
    void UpdatePopup();

    Ref<Node> ObjSpeech{this, "ObjSpeech"};
    Ref<Node> ObjGuide{this, "ObjGuide"};
    Ref<Node> ObjSpeechBubble{this, "ObjSpeechBubble"};
    Ref<Label> TextSpeechMessage{this, "TextSpeechMessage"};
    Ref<Node> ObjArrow{this, "ObjArrow"};
    Ref<Node> ObjTouchCatcher{this, "ObjTouchCatcher"};
    Ref<Node> PlaceHigh{this, "PlaceHigh"};
    Ref<Node> PlaceLow{this, "PlaceLow"};
    Zun::CellList<ArrowIndicator> _arrowIndicators{this, "ObjArrowIndicator"};
    bool stepRunning_ = false;
    bool typed_ = false;
};
