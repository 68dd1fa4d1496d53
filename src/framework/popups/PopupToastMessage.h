#pragma once

#include "framework/screens/ClearPlace.h"
#include "framework/screens/UIBase.h"

class Label;

/// A short message that goes away by itself. A new one replaces the one that is showing. It stands where it covers
/// least of what the player reads beneath it: the titles, counts and buttons of a popup, the guide's pointer.
class PopupToastMessage : public Zun::UIBase {
public:
    void Show() override;
    /// An empty title hides its line. Without `isAnim` the toast vanishes at once when its time is up.
    void SetData(const std::string& title, const std::string& context, float showDuration = 2, bool isAnim = true);
    /// Where it stands on the screen.
    Rect Box() const { return Window->WorldRect(); }

protected:
    void OnCreate() override;

private:
    void Update() override;
    void LateUpdate() override;

    Ref<Node> Window{this, "Window"};
    Ref<Label> Title{this, "Title"};
    Ref<Label> Context{this, "Context"};
    Vec2 preferred_;
    SteadyPlace place_;
    float timeDelta = 0;
    float hideTime = 0;
    bool bShowCommand = false;
    bool bAnim = true;
};
