/*
 * Decides whether a control may act on the pointer, from its own flag and the CanvasGroups above
 * it. The groups are looked up at each call, so a change in a group needs no notice.
 */
#include "engine/ui/Control.h"

#include "engine/render/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Control);

Control::Control() {
    // The router starts listening when it is first asked for.
    PointerRouter::Current();
}

void Control::Configure(const LayoutElement& element) {
    SetInteractable(element.Bool("interactable", true));
    hittable_ = element.Bool("hittable", true);
}

void Control::SetInteractable(bool interactable) {
    // Only a real change reaches the hook, so configuring a fresh control with true stays silent.
    if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged();
}

bool Control::AcceptsInput() const {
    // Starts at the control's own node, so a group there counts too.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return interactable_;
}

Vec2 Control::ToLocal(Vec2 point) const {
    return GetNode().WorldTransform().Inverse().Apply(point);
}
