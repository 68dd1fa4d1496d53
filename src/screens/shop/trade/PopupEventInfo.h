#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// The rules of a live event.
class PopupEventInfo : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(const std::string& title, const std::string& desc);

private:
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
};
