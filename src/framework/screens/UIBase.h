#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Canvas;

namespace Zun {

enum class UIBaseType { Ingame, Page, Popup, Top };

/// The base of every screen. `UISystem` loads one of each class and only deactivates it when it closes.
///
/// The layout's root says `kind="popup"` (the default), "page", "top" or "ingame". A button named `BtnClose` hides the
/// screen. An animator on the root shows it with the state "Init", rests in "Idle" and hides it with "Hide".
/// An override of `OnCreate` or `OnEnable` calls the base's.
class UIBase : public Component {
public:
    virtual UIBaseType UIType() const { return uiType; }
    Canvas& GetCanvas() const;

    /// Runs at every open, to draw the content.
    virtual void Show() {}
    /// Runs the two hide callbacks, then the hide animation. A callback that reopens the screen keeps it open.
    virtual void Hide();
    /// Active, and not on its way out.
    bool IsShown() const { return ActiveInHierarchy() && !hiding_; }

    virtual void SaveOringSortingData();
    virtual void RecoverySortingData();
    /// Keeps each nested canvas of the screen's layer as far above the screen as its layout put it.
    void ReOderParticleInUIBase();

    void Configure(const LayoutElement& element) override;

    /// Set by the screen manager at every open; runs once, when the next hide starts.
    Action OnUIHide;
    /// For others to chain a follow-up; runs once, after `OnUIHide`.
    Action OnUIHideAnother;

protected:
    void OnCreate() override;
    void OnEnable() override { OnShowBefore(); }

    virtual void OnShowBefore();
    virtual void OnShowAfter() {}
    virtual void OnHideBefore() {}
    virtual void OnHideAfter() { SetActive(false); }

    /// Plays the show animation again from its start.
    void ShowImediately();
    /// `Hide` without the animation.
    void HideImmediately();

    Animator* activeAnimator = nullptr;
    OptionalRef<Button> closeBtn{this, "BtnClose"};

private:
    friend class UISystem;

    struct SortingOrder {
        Handle<Canvas> target;
        int order;
    };
    struct OriginSortingData {
        std::string sortingLayerName;
        int sortingOrder = 0;
    };

    /// Calls off a hide that is under way.
    void BeginOpen();
    /// Returns false when one of them opened the screen again.
    bool RunHideCallbacks();
    void SetHiding(bool hiding);
    void OnStateEnter(std::string_view state);
    void OnStateExit(std::string_view state);

    UIBaseType uiType = UIBaseType::Popup;
    std::vector<SortingOrder> sortingObjects;
    OriginSortingData originSortingData;
    bool hiding_ = false;
};

/// Where a screen's layout is, by the last name of `Path`, and which root it goes under.
struct UIPathAttribute {
    std::string Path;
    bool Hud = false;
};

/// Every screen class in the program.
namespace ScreenRegistry {

struct Entry {
    const std::type_info* type;
    std::string className;
    UIPathAttribute attribute;
};

bool Add(const std::type_info& type, std::string className, UIPathAttribute attribute);
const std::vector<Entry>& All();
const Entry* Find(const std::type_info& type);
const Entry* Find(std::string_view className);

}  // namespace ScreenRegistry
}  // namespace Zun

/// In the screen's .cpp file: `REGISTER_SCREEN(PopupAlert, "UI/Popup/PopupAlert");`, with `true` after the path for a
/// HUD screen.
#define REGISTER_SCREEN(Class, ...) \
    REGISTER_COMPONENT(Class);      \
    [[maybe_unused]] static const bool k##Class##Listed = Zun::ScreenRegistry::Add(typeid(Class), #Class, {__VA_ARGS__})
