/*
 * Takes a screen from opening to deactivation and keeps the list of registered screen classes.
 * Enabling the screen plays "Init"; `Hide` runs the hide callbacks and plays "Hide", and leaving
 * that state calls `OnHideAfter`, which deactivates the screen unless overridden. `hiding_` ties
 * these steps together: a hide sets it, an open clears it, and the later steps check it before
 * they go on.
 */
#include "framework/screens/UIBase.h"

#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Zun {
namespace {

constexpr std::string_view kShowState = "Init";
constexpr std::string_view kIdleState = "Idle";
constexpr std::string_view kHideState = "Hide";

}  // namespace

Canvas& UIBase::GetCanvas() const {
    return GetNode().GetOrAddComponent<Canvas>();
}

void UIBase::Hide() {
    if (!RunHideCallbacks()) return;
    // With no animator running, no state exit would ever arrive to finish the hide, so
    // `OnHideAfter` is then called directly.
    if (activeAnimator && activeAnimator->IsActiveAndEnabled()) return activeAnimator->PlayFromStart(kHideState);
    OnHideAfter();
}

void UIBase::SaveOringSortingData() {
    originSortingData = {GetCanvas().SortingLayerName(), GetCanvas().SortingOrder()};
}

void UIBase::RecoverySortingData() {
    // An empty layer name means that nothing has been saved, so the canvas keeps its present
    // sorting.
    if (originSortingData.sortingLayerName.empty()) return;
    GetCanvas().SetSortingLayer(originSortingData.sortingLayerName);
    GetCanvas().SetSortingOrder(originSortingData.sortingOrder);
}

void UIBase::ReOderParticleInUIBase() {
    for (const auto& [target, order] : sortingObjects) {
        // The stored orders are the layout's own, so repeated calls don't add up: a nested canvas
        // with order 5 gets 205 in a popup at 200, and 305 once that popup moves to 300.
        if (target) target->SetSortingOrder(GetCanvas().SortingOrder() + order);
    }
}

void UIBase::Configure(const LayoutElement& element) {
    using enum UIBaseType;
    uiType = element.Choice<UIBaseType>("kind", {{"popup", Popup}, {"page", Page}, {"top", Top}, {"ingame", Ingame}});
}

void UIBase::OnCreate() {
    if (closeBtn) closeBtn->OnClick(this, [this] { Hide(); });

    const Canvas& own = GetCanvas();
    for (Canvas* nested : GetNode().GetComponentsInChildren<Canvas>()) {
        if (nested == &own || !nested->OverridesSorting() || nested->Layer() != own.Layer()) continue;
        sortingObjects.push_back({nested, nested->SortingOrder()});
    }

    activeAnimator = GetComponent<Animator>();
    if (!activeAnimator) return;
    activeAnimator->OnStateEnter.Subscribe(this, [this](const std::string& state) { OnStateEnter(state); });
    activeAnimator->OnStateExit.Subscribe(this, [this](const std::string& state) { OnStateExit(state); });
}

void UIBase::OnShowBefore() {
    SetHiding(false);
    if (!activeAnimator) return;
    activeAnimator->SetEnabled(true);
    activeAnimator->Play(kShowState);
}

void UIBase::ShowImediately() {
    SetHiding(false);
    if (activeAnimator) activeAnimator->PlayFromStart(kShowState);
}

void UIBase::HideImmediately() {
    if (RunHideCallbacks()) OnHideAfter();
}

void UIBase::BeginOpen() {
    // The flag is cleared before the animation restarts, because leaving "Hide" with it still set
    // would deactivate the screen that is being opened.
    SetHiding(false);
    if (activeAnimator && activeAnimator->CurrentState() == kHideState) ShowImediately();
}

bool UIBase::RunHideCallbacks() {
    SetHiding(true);
    // Both callbacks are taken out before the first one runs. One that reopens the screen can
    // therefore set a new `OnUIHide`, which stays for the next hide.
    for (const Action& callback : {std::exchange(OnUIHide, nullptr), std::exchange(OnUIHideAnother, nullptr)}) {
        if (callback) Guarded(callback);
    }
    // Still true unless a callback reopened the screen, since `BeginOpen` clears it.
    return hiding_;
}

void UIBase::SetHiding(bool hiding) {
    // A second tap on a button that is fading out must not buy or claim again.
    if (hiding != std::exchange(hiding_, hiding)) GetNode().GetOrAddComponent<CanvasGroup>().SetBlocksPointer(!hiding);
}

void UIBase::OnStateEnter(std::string_view state) {
    if (state == kIdleState) OnShowAfter();
    if (state == kHideState) OnHideBefore();
}

void UIBase::OnStateExit(std::string_view state) {
    if (state == kHideState && hiding_) OnHideAfter();
}

namespace ScreenRegistry {
namespace {

std::vector<Entry>& Entries() {
    // Registrations run from static initialisers in several .cpp files, whose order is not fixed,
    // so the list is created at its first use. `Find` returns pointers into it that `UISystem`
    // keeps across frames; an `Add` after loading has begun could leave them dangling.
    static std::vector<Entry> entries;
    return entries;
}

template <class Predicate>
const Entry* FindIf(Predicate matches) {
    const auto found = std::find_if(All().begin(), All().end(), matches);
    return found == All().end() ? nullptr : &*found;
}

}  // namespace

bool Add(const std::type_info& type, std::string className, UIPathAttribute attribute) {
    Entries().push_back({&type, std::move(className), std::move(attribute)});
    // The value only gives `REGISTER_SCREEN` a static to initialise, which is what makes the call
    // run.
    return true;
}

const std::vector<Entry>& All() {
    return Entries();
}

const Entry* Find(const std::type_info& type) {
    return FindIf([&](const Entry& entry) { return *entry.type == type; });
}

const Entry* Find(std::string_view className) {
    return FindIf([&](const Entry& entry) { return entry.className == className; });
}

}  // namespace ScreenRegistry
}  // namespace Zun
