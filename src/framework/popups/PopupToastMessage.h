#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// A short message that goes away by itself. A new one replaces the one that is showing.
class PopupToastMessage : public Zun::UIBase {
public:
    void Show() override;
    /// An empty title hides its line. Without `isAnim` the toast vanishes at once when its time is up.
    void SetData(const std::string& title, const std::string& context, float showDuration = 2, bool isAnim = true);

private:
    void Update() override;

    Ref<Label> Title{this, "Title"};
    Ref<Label> Context{this, "Context"};
    float timeDelta = 0;
    float hideTime = 0;
    bool bShowCommand = false;
    bool bAnim = true;
};
