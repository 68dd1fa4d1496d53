#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "framework/screens/UIBase.h"

namespace Layouts {
class Builder;
}

namespace Zun {

class LockScreen;

/// Loads, opens, stacks and closes the screens. A screen's first load ends in a later frame.
class UISystem : public Lifetime {
public:
    static constexpr const char* STR_SORTINGLAYER_INGAME = "Ingame";
    static constexpr const char* STR_SORTINGLAYER_PAGE = "Page";
    static constexpr const char* STR_SORTINGLAYER_POPUP = "Popup";
    static constexpr const char* STR_SORTINGLAYER_TOP = "Top";

    template <class T>
    using Loaded = std::function<void(T&)>;

    void SetUI(Node& root) { UIRootT = &root; }
    void SetHudUI(Node& root) { HUDUIRootT = &root; }
    void SetLockScreen(Zun::LockScreen& lock);
    Node& UIRoot() const { return *UIRootT; }

    /// `OnLoad` gets the screen once it is shown, active and sorted. `OnClose` runs when it starts to hide, whatever
    /// hides it. A second open while the first is still loading the screen is dropped.
    template <class T>
    void OpenUI(Loaded<T> OnLoad = nullptr, Action OnClose = nullptr) {
        OpenUI(typeid(T), Erase(std::move(OnLoad)), std::move(OnClose));
    }
    void OpenUI(const std::type_info& type, Loaded<UIBase> OnLoad = nullptr, Action OnClose = nullptr);

    /// Loads the screen without opening it. `OnLoad` is not called for one that is loaded already.
    template <class T>
    void PreLoadUI(Loaded<T> OnLoad = nullptr, bool InDefaultActive = false) {
        PreLoadUI(typeid(T), Erase(std::move(OnLoad)), InDefaultActive);
    }
    void PreLoadUI(const std::type_info& type, Loaded<UIBase> OnLoad = nullptr, bool InDefaultActive = false);
    template <class T>
    void PreLoadOnActiveUI(Loaded<T> OnLoad) {
        PreLoadUI<T>(std::move(OnLoad), true);
    }

    /// The screen, open or not; null until it has been loaded.
    template <class T>
    T* GetUI() const {
        return static_cast<T*>(GetUI(typeid(T)));
    }
    UIBase* GetUI(const std::type_info& type) const;
    /// Calls `OnLoad` with the screen, loading it inactive first when needed.
    template <class T>
    void GetUI(Loaded<T> OnLoad) {
        T* screen = GetUI<T>();
        screen ? OnLoad(*screen) : PreLoadUI<T>(std::move(OnLoad));
    }

    template <class T>
    void CloseUI() {
        CloseUI(typeid(T));
    }
    void CloseUI(const std::type_info& type);
    void ClosePopupAll() { ClosePopupsExcept(nullptr); }
    /// T stays visible, but is no longer on the stack.
    template <class T>
    void CloseAllWithoutSpecificPopup() {
        ClosePopupsExcept(GetUI<T>());
    }
    void ClosePopupBackBtn();

    UIBase* GetOpenPopupLastUI() const { return openPopupList.empty() ? nullptr : openPopupList.back(); }
    int GetOpenPopupCount() const { return static_cast<int>(openPopupList.size()); }
    /// The open popups, the one opened last at the back.
    const std::vector<UIBase*>& GetOpenPopups() const { return openPopupList; }
    std::vector<Node*> GetOpendedUI() const;

    /// Draws T's screen just above U's, until `RecoveryUIOrder<T>`.
    template <class T, class U>
    void FrontUIbyUI() {
        FrontUIbyUI(GetUI<T>(), GetUI<U>());
    }
    template <class T>
    void RecoveryUIOrder() {
        if (UIBase* screen = GetUI<T>()) screen->RecoverySortingData();
    }

    /// Deactivates every screen without hiding it properly, for a clear view of the battle.
    void AllUIHide();
    void AllUIShow();

    /// Blocks all input, with or without a spinner.
    void LockScreen(bool value, bool spinerVisible = true);
    bool IsLocked() const;

    bool CheatHide = false;

private:
    struct PendingLoad {
        std::vector<Loaded<UIBase>> callbacks;
        bool active = false;
        bool opens = false;
    };

    template <class T>
    static Loaded<UIBase> Erase(Loaded<T> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](UIBase& screen) { callback(static_cast<T&>(screen)); };
    }

    void FinishLoad(const ScreenRegistry::Entry& entry);
    static std::string LayoutName(const ScreenRegistry::Entry& entry);
    /// Builds the screen under its root, inactive and not yet known to `GetUI`; none when it cannot be built.
    UIBase* BuildInactive(const ScreenRegistry::Entry& entry);
    /// Puts the screen's built nodes under its root in the same way; none when they are not the screen's.
    UIBase* AddInactive(const ScreenRegistry::Entry& entry, std::unique_ptr<Node> built);
    /// Makes a built screen known, sets it active as its load asked and runs the callbacks waiting for it.
    void Install(const ScreenRegistry::Entry& entry, UIBase& screen);
    /// Builds the first of the waiting HUD screens, as many pieces to a frame as fit in a few milliseconds; the frame
    /// after the last piece starts it, and the frame after that begins the next.
    void FinishNextHud();
    void BuildNextHudPiece(const std::shared_ptr<Layouts::Builder>& builder);
    void Open(UIBase& screen, const Loaded<UIBase>& OnLoad, Action OnClose);
    void PushPopup(UIBase& popup);
    void ClosePopupsExcept(UIBase* kept);
    static void FrontUIbyUI(UIBase* front, UIBase* back);

    Handle<Node> UIRootT;
    Handle<Node> HUDUIRootT;
    Handle<Zun::LockScreen> LockObject;
    std::map<std::type_index, Handle<UIBase>> cachedUIs;
    std::map<std::type_index, PendingLoad> DicPendingOnLoad;
    /// The HUD screens open together and each is large, so each is built over several frames and started in the next,
    /// in order.
    std::deque<const ScreenRegistry::Entry*> waitingHuds_;
    std::vector<UIBase*> openPopupList;
};

}  // namespace Zun
