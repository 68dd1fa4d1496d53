/*
 * Takes one tutorial step from start to end: OnStart raises or hides the speech by the row's type,
 * WaitUntil waits for a touch or a bound event, and OnFinish hides the speech. Bind feeds the
 * event count that the action wait watches.
 */
#include "tutorial/TutorialNavigatorElement.h"

#include "engine/host/InputEvents.h"
#include "framework/GameRoot.h"
#include "tables/rows/Define.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

ZunTutorialSystem& Tutorial() {
    return GameRoot::Instance().TutorialSystem();
}

}  // namespace

Routine TutorialNavigatorElement::OnStart() {
    const Zun::TutorialData row = Tutorial().CurrentTutorialData();
    switch (static_cast<TYPE_TUTORIAL>(row.type)) {
        case TYPE_TUTORIAL::ARROW_N_SPEECH:
        case TYPE_TUTORIAL::SPEECH_ONLY: Tutorial().OnStartSpeech.Emit(row); break;
        case TYPE_TUTORIAL::ARROW_ONLY: Tutorial().OnFinishSpeech.Emit(row); break;
        case TYPE_TUTORIAL::FINISH: Tutorial().EndTutorial(); break;
        case TYPE_TUTORIAL::NONE: break;
    }
    co_await Wait::NextFrame();
}

Routine TutorialNavigatorElement::WaitUntil(PopupTutorial& updater) {
    switch (static_cast<TYPE_TUTORIAL_ACTION>(Tutorial().CurrentTutorialData().end_conditon)) {
        case TYPE_TUTORIAL_ACTION::TOUCH: return GetTouchInstructionIncludeDelay(updater);
        case TYPE_TUTORIAL_ACTION::ACTION: return GetActionInstruction();
    }
    return {};
}

Routine TutorialNavigatorElement::OnFinish() {
    Tutorial().OnFinishSpeech.Emit(Tutorial().CurrentTutorialData());
    co_await Wait::NextFrame();
}

void TutorialNavigatorElement::Bind(Node& target, const Subject<>& onNext, std::function<bool()> filter) {
    Target = &target;
    ObsOnNext.Dispose();
    ObsOnNext = onNext.Subscribe(lifetime_, [this, filter = std::move(filter)] {
        if (!filter || filter()) ++eventCount_;
    });
}

bool TutorialNavigatorElement::IsInsideViewport() const {
    // Only the target's centre decides, so a target half scrolled out may still count as inside.
    // Without a Viewport, Target isn't read.
    return !Viewport || Viewport->WorldRect().Contains(Target->WorldRect().Center());
}

Routine TutorialNavigatorElement::GetTouchInstructionIncludeDelay(PopupTutorial& updater) {
    updater.CatchTouches(true);
    // Touches are caught but end nothing during this delay; the first press after it ends the
    // wait.
    co_await Wait::Seconds(Zun::Define::Float("tuto_text_touch_limit"));
    co_await Wait::Until([] { return InputEvents::Current().PointerWentDown(); });
    updater.CatchTouches(false);
}

Routine TutorialNavigatorElement::GetActionInstruction() {
    // Taken before the frame's wait, so an event in that frame counts while older ones don't: from
    // 3, the wait ends at 4. Bind keeps the count, so a rebinding alone doesn't end the wait.
    const int before = eventCount_;
    co_await Wait::NextFrame();
    co_await Wait::Until([this, before] { return eventCount_ != before || !ObsOnNext.IsActive(); });
}
