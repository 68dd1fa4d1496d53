#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// Gives the label on its node the named colour of `keyColor`, or white when there is no such colour.
class TextColorSetting : public Component {
public:
    void Configure(const LayoutElement& element) override;

    const std::string& KeyColor() const { return keyColor; }
    void SetKeyColor(std::string key);
    void SetTextColor(Color color);

protected:
    void OnStart() override { SetKeyColor(keyColor); }

private:
    std::string keyColor;
};
