/*
 * Keeps a toggle's state, its two looks and its group in step. Taps and code both go through Set,
 * which applies the group's rule, while Store writes state and looks without any checks. The group
 * holds no list: rivals are searched for in the tree whenever they are needed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Configure(const LayoutElement& element) {
    Pressable::Configure(element);
    grouped_ = element.Bool("grouped", true);
    onLook_ = GetNode().Find(element.String("onName", "On"));
    offLook_ = GetNode().Find(element.String("offName", "Off"));
    // Bypasses Set, which would return early for a toggle that starts off and leave both looks as
    // they were.
    Store(element.Bool("on"), false);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnSilently(bool on) {
    Set(on, false);
}

void Toggle::OnTap() {
    AnnounceTap();
    SetIsOn(!isOn_.Get());
}

void Toggle::Set(bool on, bool notifies) {
    if (on == isOn_.Get()) return;
    const ToggleGroup* group = Group();
    if (!on && group && !group->AllowsNone() && ActiveInHierarchy() && LitRivals().empty()) return;
    if (on) {
        // Lit silently first, so whoever hears a rival go off already finds this one on. The Store
        // at the end gives the notice.
        Store(true, false);
        for (Toggle* rival : LitRivals()) rival->Store(false, notifies);
        // Someone who heard a rival go off may have chosen yet another toggle.
        if (!isOn_.Get()) return;
    }
    Store(on, notifies);
}

void Toggle::Store(bool on, bool notifies) {
    if (onLook_) onLook_->SetActive(on);
    if (offLook_) offLook_->SetActive(!on);
    notifies ? isOn_.SetAndNotify(on) : isOn_.SetSilently(on);
}

ToggleGroup* Toggle::Group() const {
    return grouped_ ? GetNode().GetComponentInParent<ToggleGroup>() : nullptr;
}

std::vector<Toggle*> Toggle::LitRivals() const {
    const ToggleGroup* group = Group();
    if (!group) return {};
    std::vector<Toggle*> rivals = group->GetNode().GetComponentsInChildren<Toggle>();
    // Toggles below a nested group, or ungrouped ones, are no rivals.
    std::erase_if(rivals,
                  [&](Toggle* other) { return other == this || !other->isOn_.Get() || other->Group() != group; });
    return rivals;
}

void ToggleGroup::Configure(const LayoutElement& element) {
    allowsNone_ = element.Bool("allowNone");
}
