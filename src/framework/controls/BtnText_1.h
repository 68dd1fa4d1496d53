#pragma once

#include <string_view>

#include "framework/controls/CallbackButton.h"

class Label;

/// A button with one text.
class BtnText_1 : public CallbackButton {
public:
    void SetBtnText(std::string_view str);

private:
    Ref<Label> TextDesc{this, "TextDesc"};
};
