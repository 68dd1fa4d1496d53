#pragma once

#include "engine/scene/Component.h"

namespace Zun {

/// Covers the screen and swallows all input while a purchase or a request is under way.
class LockScreen : public Component {
public:
    void SetVisibleSpiner(bool visible) { Spiner->SetActive(visible); }

private:
    Ref<Node> Spiner{this, "Spiner"};
};

}  // namespace Zun
