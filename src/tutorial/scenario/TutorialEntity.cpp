/*
 * Each step kind follows the same path: Configure reads its attributes, StartEntity shows its
 * nodes and sets up a timer or a tap watch, and that leads to Done. Done sets `Complete`, which
 * the routine in TutorialMap waits for before it destroys the step. Timers and tap watches are
 * tied to WhileEnabled().
 */
#include "tutorial/scenario/TutorialEntity.h"

#include "engine/host/InputEvents.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(TutorialEntityWaitTime);
REGISTER_COMPONENT(TutorialEntityClickAny);
REGISTER_COMPONENT(TutorialEntityClickWait);

void TutorialEntity::StartEntity() {
    ShowActiveList(true);
}

void TutorialEntity::Done() {
    ShowActiveList(false);
    Complete = true;
}

void TutorialEntity::Configure(const LayoutElement& element) {
    activeList = element.Words("shows");
}

void TutorialEntity::WatchTaps(Node& area, Action onTap) {
    // The callback holds a handle and tests it at each release, since the area's node may go away
    // before the step does.
    InputEvents::Current().OnPointer.Subscribe(WhileEnabled(), [area = Handle<Node>(&area), onTap](PointerEvent event) {
        if (event.kind == PointerEvent::Kind::Up && area && area->WorldRect().Contains(event.position)) onTap();
    });
}

void TutorialEntity::ShowActiveList(bool shown) {
    for (const std::string& name : activeList) {
        // A name that matches no descendant is skipped.
        if (Node* node = GetNode().Find(name)) node->SetActive(shown);
    }
}

void TutorialEntityWaitTime::StartEntity() {
    TutorialEntity::StartEntity();
    Timer::After(WhileEnabled(), waitTime, [this] { Done(); });
}

void TutorialEntityWaitTime::Configure(const LayoutElement& element) {
    TutorialEntity::Configure(element);
    waitTime = element.Float("wait");
}

void TutorialEntityClickAny::StartEntity() {
    TutorialEntity::StartEntity();
    if (ClickAble) WatchTaps(*ClickAble, [this] { Click(); });
}

void TutorialEntityClickWait::StartEntity() {
    TutorialEntity::StartEntity();
    if (!target) return;
    target->SetActive(true);
    if (clickobj) Mark(target->WorldRect());
    WatchTaps(*target, [this] { Click(); });
}

// The step is complete and its nodes are hidden before the target's own action runs. A target with
// both a Button and a Toggle only has its button invoked.
void TutorialEntityClickWait::Click() {
    if (maskTrans) maskTrans->SetActive(false);
    Done();
    if (!target) return;
    if (const auto* button = target->GetComponent<Button>()) return button->Invoke();
    if (auto* toggle = target->GetComponent<Toggle>()) toggle->SetIsOn(!toggle->IsOn().Get());
}

void TutorialEntityClickWait::Configure(const LayoutElement& element) {
    TutorialEntity::Configure(element);
    paddingSize = element.Vector("mask-padding");
    paddingPosition = element.Vector("mask-offset");
}

// Called only when the step has a pointer, so the mask depends on it too. A target of 100 by 40
// with a `mask-padding` of 20, 10 gets a mask of 120 by 50, and `mask-offset` then moves its
// centre.
void TutorialEntityClickWait::Mark(const Rect& area) {
    clickobj->SetWorldPosition(area.Center());
    clickobj->SetActive(true);
    if (!maskTrans) return;
    maskTrans->SetActive(true);
    maskTrans->SetSize(area.Size() + paddingSize);
    maskTrans->SetWorldPosition(area.Center() + paddingPosition);
}
