/*
 * Keeps a clamped index into a list of texts, shows the chosen text as the caption, and offers the
 * list in a menu. A tap makes the rows anew and opens the menu; a click on a row closes it and
 * goes through SetValue. Closing only hides the rows, which stay until the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/groups/LayoutPass.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Dropdown);

namespace {

/// How far above its own screen the open menu is drawn.
constexpr int kMenuOrderAbove = 50;

}  // namespace

void Dropdown::Configure(const LayoutElement& element) {
    Pressable::Configure(element);
    options_ = element.Words("options");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    menu_->SetActive(false);
    // Fits the old index to the new list: 4 becomes 2 when three options are left.
    SetValueSilently(GetValue());
}

void Dropdown::SetValue(int index) {
    // The caption changes before the value, so subscribers already find it up to date.
    ShowCaption(Clamped(index));
    value_.Set(Clamped(index));
}

void Dropdown::SetValueSilently(int index) {
    ShowCaption(Clamped(index));
    value_.SetSilently(Clamped(index));
}

void Dropdown::OnCreate() {
    ShowCaption(0);
    outside_->PointerUp().Subscribe(this, [this] { menu_->SetActive(false); });
}

void Dropdown::OnDisable() {
    Pressable::OnDisable();
    menu_->SetActive(false);
}

void Dropdown::OnTap() {
    AnnounceTap();
    if (!options_.empty()) Open();
}

int Dropdown::Clamped(int index) const {
    // With no options the upper bound is -1 and the result 0, which is why ShowCaption checks for
    // an empty list before indexing.
    return std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
}

void Dropdown::ShowCaption(int index) {
    caption_->SetText(options_.empty() ? "" : options_[index]);
}

void Dropdown::Open() {
    for (const Handle<Node>& row : std::exchange(rows_, {})) row->Destroy();
    for (int i = 0; i < std::ssize(options_); ++i) AddRow(i);
    const int screenOrder = GetNode().GetComponentInParent<Canvas>()->SortingOrder();
    menu_->GetComponent<Canvas>()->SetSortingOrder(screenOrder + kMenuOrderAbove);
    menu_->SetActive(true);

    // The menu's height with its new rows is needed right below.
    LayoutPass::Run(*menu_);
    // A lower edge at 200, a menu 250 high and a screen bottom at 0 give -50, so the menu opens
    // upwards.
    const bool fitsBelow = GetNode().WorldRect().min.y - menu_->Size().y > kScreenRect.min.y;
    const Vec2 edge{0.5f, fitsBelow ? 0.f : 1.f};
    menu_->SetAnchors({0, edge.y}, {1, edge.y});
    menu_->SetPivot({edge.x, 1 - edge.y});
}

void Dropdown::AddRow(int index) {
    Node& row = option_->Clone(*option_->Parent());
    rows_.emplace_back(&row);
    row.SetName("Option" + std::to_string(index));
    row.GetComponentInChildren<Label>()->SetText(options_[index]);
    Toggle& toggle = *row.GetComponent<Toggle>();
    toggle.SetIsOnSilently(index == GetValue());
    // A click on the row already chosen closes the menu too, which a change of value would not
    // report.
    toggle.PointerClick().Subscribe(this, [this, index] {
        menu_->SetActive(false);
        SetValue(index);
    });
}
