/*
 * Colours the label on the same node from a key that the layout supplies and that SetKeyColor can
 * replace.
 */
#include "framework/controls/TextColorSetting.h"

#include "engine/text/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ConfigAsset.h"

REGISTER_COMPONENT(TextColorSetting);

void TextColorSetting::Configure(const LayoutElement& element) {
    keyColor = element.String("keyColor");
}

// Taken by value, so OnStart can pass keyColor itself without moving from the member it assigns.
void TextColorSetting::SetKeyColor(std::string key) {
    keyColor = std::move(key);
    SetTextColor(Config::GetColor(keyColor));
}

void TextColorSetting::SetTextColor(Color color) {
    if (auto* label = GetComponent<Label>()) label->SetColor(color);
}
