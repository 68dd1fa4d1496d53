#pragma once

#include "engine/scene/Component.h"

/// Keeps the label of its node showing the text of a key, until other code writes to that label.
class KeyedText : public Component {
public:
    void Configure(const LayoutElement& element) override;

    const std::string& Key() const { return key_; }

private:
    void Write();

    std::string key_;
    std::string written_;
};
