/*
 * Loads screens on demand, caches them by type and keeps the open popups in a stack. A request for
 * a screen not yet cached waits in `DicPendingOnLoad`; ordinary screens are then built in one go,
 * HUD screens piece by piece through a queue. Both ways end in `Install`, which caches the screen
 * and runs the waiting callbacks, `Open` among them. Closing goes through the screen's `Hide`,
 * whose `OnUIHide` callback takes it off the stack.
 */
#include "framework/screens/UISystem.h"

#include "engine/core/FrameCosts.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Canvas.h"
#include "engine/scene/FrameAllowance.h"
#include "engine/ui/Layouts.h"
#include "framework/screens/LockScreen.h"

namespace Zun {
namespace {

// The gap between stacked popups leaves room for their nested canvases, whose offsets must stay
// below 100 to remain under the next popup.
constexpr int kPopupOrderStep = 100;
/// Closing a popup can open another; this ends a close-all whose popups keep coming back.
constexpr int kMostCloses = 100;

}  // namespace

REGISTER_COMPONENT(LockScreen);

void UISystem::SetLockScreen(Zun::LockScreen& lock) {
    LockObject = &lock;
}

void UISystem::OpenUI(const std::type_info& type, Loaded<UIBase> OnLoad, Action OnClose) {
    if (UIBase* screen = GetUI(type)) return Open(*screen, OnLoad, std::move(OnClose));

    const auto loading = DicPendingOnLoad.find(type);
    // A load that was only a preload does not stop the open: the callback below joins it, and
    // `Open` activates the screen even if the preload asked for an inactive one.
    if (loading != DicPendingOnLoad.end() && loading->second.opens) return;
    PreLoadUI(
        type, [this, OnLoad, OnClose](UIBase& screen) { Open(screen, OnLoad, OnClose); }, true);
    // `PreLoadUI` leaves no entry for an unregistered class. Indexing without this check would
    // create one that no load ever removes.
    if (DicPendingOnLoad.contains(type)) DicPendingOnLoad[type].opens = true;
}

void UISystem::PreLoadUI(const std::type_info& type, Loaded<UIBase> OnLoad, bool InDefaultActive) {
    if (GetUI(type)) return;
    const ScreenRegistry::Entry* entry = ScreenRegistry::Find(type);
    if (!entry) return Log::Error("UIBase::OpenUI don't find UIPathAttribute. plz attach them");

    const auto [load, isNew] = DicPendingOnLoad.try_emplace(type, PendingLoad{.active = InDefaultActive});
    if (OnLoad) load->second.callbacks.push_back(std::move(OnLoad));
    // Later requests only add their callback to the load under way; the first one's `active` value
    // stands.
    if (!isNew) return;
    if (!entry->attribute.Hud) {
        Timer::WithNextLoads(this, [this, entry] { FinishLoad(*entry); });
        return;
    }
    waitingHuds_.push_back(entry);
    // Only the entry that finds the queue empty starts the chain. Later ones are reached when
    // those before them have been popped.
    if (waitingHuds_.size() == 1) Timer::WithNextLoads(this, [this] { FinishNextHud(); });
}

void UISystem::FinishNextHud() {
    // It stays first in the queue until it has started, so that a HUD screen asked for meanwhile waits its turn.
    BuildNextHudPiece(std::make_shared<Layouts::Builder>(LayoutName(*waitingHuds_.front())));
}

void UISystem::BuildNextHudPiece(const std::shared_ptr<Layouts::Builder>& builder) {
    const FrameCosts::Section cost("building HUD pieces");
    // Small pieces share a frame, so that the main screen comes as soon as it can without holding a frame up.
    FrameAllowance& allowance = FrameAllowance::Current();
    // Starts true so that a frame with no time left builds nothing and tries again later, instead
    // of taking the screen for finished.
    bool more = true;
    while (more && allowance.HasTimeLeft()) {
        const FrameAllowance::Spending spending(allowance);
        // Cleared before the step, so a step that fails to return a result ends the loop.
        more = false;
        Guarded([&] { more = builder->Step(); });
    }
    if (more) {
        Timer::WithNextLoads(this, [this, builder] { BuildNextHudPiece(builder); });
        return;
    }
    const ScreenRegistry::Entry* entry = waitingHuds_.front();
    const Handle<UIBase> built(AddInactive(*entry, builder->Take()));
    Timer::WithNextLoads(this, [this, entry, built] {
        waitingHuds_.pop_front();
        // The next build is scheduled before `Install` runs callbacks. If one of them queues
        // another HUD screen, it either finds the queue empty and starts the chain, or joins the
        // one already scheduled; in the opposite order two chains could start.
        if (!waitingHuds_.empty()) Timer::WithNextLoads(this, [this] { FinishNextHud(); });
        if (built) Install(*entry, *built);
    });
}

UIBase* UISystem::GetUI(const std::type_info& type) const {
    const auto found = cachedUIs.find(type);
    return found == cachedUIs.end() ? nullptr : found->second.Get();
}

void UISystem::CloseUI(const std::type_info& type) {
    if (UIBase* screen = GetUI(type)) screen->Hide();
}

void UISystem::ClosePopupBackBtn() {
    UIBase* top = GetOpenPopupLastUI();
    if (!top) return;
    // Popped before hiding, so the stack shrinks even if an override of `Hide` doesn't run the
    // callbacks, and a popup reopened by its own callback goes back on top.
    openPopupList.pop_back();
    top->Hide();
}

std::vector<Node*> UISystem::GetOpendedUI() const {
    std::vector<Node*> opened;
    for (const auto& [type, screen] : cachedUIs) {
        if (screen && screen->ActiveSelf()) opened.push_back(&screen->GetNode());
    }
    return opened;
}

void UISystem::AllUIHide() {
    CheatHide = true;
    // Deactivated directly, so no hide callback runs and open popups keep their place in the
    // stack.
    for (Node* screen : GetOpendedUI()) screen->SetActive(false);
}

void UISystem::AllUIShow() {
    CheatHide = false;
    for (const auto& [type, screen] : cachedUIs) {
        // `AddInactive` names the node after its class, so this passes over screens with "Loading"
        // in their class name.
        if (!screen || screen->GetNode().Name().find("Loading") != std::string::npos) continue;
        if (screen->UIType() == UIBaseType::Ingame || screen->UIType() == UIBaseType::Page) screen->SetActive(true);
    }
}

void UISystem::LockScreen(bool value, bool spinerVisible) {
    LockObject->SetActive(value);
    LockObject->SetVisibleSpiner(spinerVisible);
}

bool UISystem::IsLocked() const {
    return LockObject->ActiveSelf();
}

void UISystem::FinishLoad(const ScreenRegistry::Entry& entry) {
    if (UIBase* screen = BuildInactive(entry)) Install(entry, *screen);
}

std::string UISystem::LayoutName(const ScreenRegistry::Entry& entry) {
    const std::string& path = entry.attribute.Path;
    // "UI/Popup/PopupAlert" gives "PopupAlert". Without a slash, `npos + 1` wraps to 0 and the
    // whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

UIBase* UISystem::BuildInactive(const ScreenRegistry::Entry& entry) {
    const FrameCosts::Section cost("building screens");
    // Most are loaded ahead; one that opens leaves the frame nothing to spare anyway.
    const FrameAllowance::Spending spending(FrameAllowance::Current());
    std::unique_ptr<Node> built;
    Guarded([&] { built = Layouts::Build(LayoutName(entry)); });
    return AddInactive(entry, std::move(built));
}

UIBase* UISystem::AddInactive(const ScreenRegistry::Entry& entry, std::unique_ptr<Node> built) {
    UIBase* screen = built ? built->GetComponent<UIBase>() : nullptr;
    // The class must match exactly; a subclass is refused too. Dropping the pending entry discards
    // its callbacks, but lets a later request try the load again.
    if (!screen || typeid(*screen) != *entry.type) {
        DicPendingOnLoad.erase(*entry.type);
        Log::Error("UIBase::OpenUI don't load uiBase type: {}", entry.className);
        return nullptr;
    }

    built->SetName(entry.className);
    built->SetActive(false);
    (entry.attribute.Hud ? HUDUIRootT : UIRootT)->AddChild(std::move(built));
    return screen;
}

void UISystem::Install(const ScreenRegistry::Entry& entry, UIBase& screen) {
    const FrameCosts::Section cost("installing screens");
    cachedUIs[*entry.type] = &screen;
    // The entry must exist here: `PreLoadUI` made it, and `AddInactive` erases it only when it
    // returns null. The screen is cached and the entry removed before the callbacks run, so a
    // callback that opens this screen again finds it loaded.
    const PendingLoad load = std::move(DicPendingOnLoad.extract(*entry.type).mapped());
    screen.SetActive(load.active);
    for (const auto& callback : load.callbacks) Guarded([&] { callback(screen); });
}

void UISystem::Open(UIBase& screen, const Loaded<UIBase>& OnLoad, Action OnClose) {
    Log::Info("Opening {}", screen.GetNode().Name());
    const FrameCosts::Section cost("opening screens");
    FrameAllowance::Current().UseUp();
    screen.BeginOpen();
    // The content is drawn while a closed screen is still inactive, so it does not appear with its
    // old content.
    screen.Show();
    screen.SetActive(true);

    // Opening a screen that is already open replaces the earlier `OnClose`. For a screen that is
    // not a popup the erase finds nothing.
    screen.OnUIHide = [this, &screen, OnClose = std::move(OnClose)] {
        std::erase(openPopupList, &screen);
        if (OnClose) OnClose();
    };
    switch (screen.UIType()) {
        case UIBaseType::Page: screen.GetCanvas().SetSortingLayer(STR_SORTINGLAYER_PAGE); break;
        case UIBaseType::Top: screen.GetCanvas().SetSortingLayer(STR_SORTINGLAYER_TOP); break;
        case UIBaseType::Popup: PushPopup(screen); break;
        case UIBaseType::Ingame: break;
    }
    if (OnLoad) OnLoad(screen);
}

void UISystem::PushPopup(UIBase& popup) {
    int lastOpenPopupOrder = 0;
    for (const auto& [type, other] : cachedUIs) {
        // With popups shown at 100 and 200 the new one gets 300; with none shown it gets 100. The
        // popup itself is left out, so reopening it does not raise it above its own old order, and
        // popups on their way out don't count.
        if (!other || other == &popup || other->UIType() != UIBaseType::Popup || !other->IsShown()) continue;
        lastOpenPopupOrder = std::max(lastOpenPopupOrder, other->GetCanvas().SortingOrder());
    }
    popup.GetCanvas().SetSortingLayer(STR_SORTINGLAYER_POPUP);
    popup.GetCanvas().SetSortingOrder(lastOpenPopupOrder + kPopupOrderStep);
    std::erase(openPopupList, &popup);
    openPopupList.push_back(&popup);
    // Comes after the new order is set, because the nested canvases are placed relative to it.
    popup.ReOderParticleInUIBase();
}

void UISystem::ClosePopupsExcept(UIBase* kept) {
    for (int closes = 0; closes < kMostCloses; ++closes) {
        // Repeated in each round, since a closing popup's callback may open `kept` again and put
        // it back on the stack. Null matches nothing, so every popup is then closed.
        std::erase(openPopupList, kept);
        if (openPopupList.empty()) return;
        Guarded([this] { ClosePopupBackBtn(); });
    }
}

void UISystem::FrontUIbyUI(UIBase* front, UIBase* back) {
    if (!front || !back) return;
    front->SaveOringSortingData();
    front->GetCanvas().SetSortingLayer(back->GetCanvas().Layer());
    // One below the next popup's place: over a screen at 200 the front one gets 299, still under a
    // popup at 300.
    front->GetCanvas().SetSortingOrder(back->GetCanvas().SortingOrder() + kPopupOrderStep - 1);
}

}  // namespace Zun
