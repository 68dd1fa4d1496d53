/*
 * Declares a button that shows a title, a price and the icon of what is paid. The three parts are
 * children found by name, and the click handling comes from CallbackButton.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"
#include "framework/config/ItemEnums.h"
#include "framework/controls/CallbackButton.h"

class Image;
class Label;

/// A button with a title over a price.
class BtnIconPrice : public CallbackButton {
public:
    void SetTitle(std::string_view title);
    void SetPrice(Config::TYPE_ITEM typeItem, int idx, uint64_t count);
    /// In plain digits.
    void SetPriceCount(uint64_t count);
    void SetPriceText(std::string_view text);
    void SetPriceTextColor(Color color);

private:
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Image> ImgPriceIcon{this, "ImgPriceIcon"};
    Ref<Label> TextPrice{this, "TextPrice"};
};
