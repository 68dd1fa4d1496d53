/*
 * Shows an item's title and description in a tooltip while a button is held down. AttachTo
 * connects press and release, OpenOver places the tooltip and opens it if the item has a title,
 * and Show fills in the texts and then moves the bubble back inside the screen.
 */
#include "framework/popups/PopupInfoSmall.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "framework/LocalizeExtention.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "player/records/ItemInfo.h"

using Config::TYPE_ITEM;

REGISTER_SCREEN(PopupInfoSmall, "UI/Popup/PopupInfoSmall");

namespace {

/// The share of the button's height by which the tooltip stands above its centre.
constexpr float kRaise = 0.25f;
constexpr float kScreenMargin = 8;

struct KeyPrefixes {
    const char* title = "";
    const char* desc = "";
};

// Other types get empty prefixes, so their keys start with an underscore.
KeyPrefixes GetStrItemInfo(TYPE_ITEM type) {
    if (type == TYPE_ITEM::ITEM) return {"item", "item_desc"};
    if (type == TYPE_ITEM::ITEM_RANDOM) return {"random", "random_desc"};
    return {};
}

std::string ItemText(const char* prefix, TYPE_ITEM type, int index) {
    return Zun::GetString(Format("{0}_{1}_{2}", prefix, type, index));
}

}  // namespace

void PopupInfoSmall::Bind(const CellItem& cellItem) {
    AttachTo(cellItem.GetButton(), cellItem.ItemInfo);
}

void PopupInfoSmall::AttachTo(const Button& button, std::shared_ptr<const ItemInfo> itemInfo) {
    // The shared pointer keeps the item alive for later presses and is read only then, so it must
    // not be null.
    button.PointerDown().Subscribe(this, [this, &button, itemInfo] { OpenOver(button.GetNode(), *itemInfo); });
    button.PointerUp().Subscribe(this, UIHelper::CloseUI<PopupInfoSmall>);
}

void PopupInfoSmall::OpenOver(const Node& target, const ItemInfo& itemInfo) {
    // For a button 100 high, the tooltip stands 25 above the centre.
    GetNode().SetWorldPosition(target.WorldRect().Center() + Vec2{0, kRaise * target.Size().y});
    if (!IsDisplayAble(itemInfo.Type, itemInfo.Index)) return;
    // The lambda holds its own copy of the item, so it does not depend on the caller's reference
    // when the screen opens.
    UIHelper::OpenUI<PopupInfoSmall>([itemInfo](PopupInfoSmall& tooltip) { tooltip.Show(itemInfo); });
}

void PopupInfoSmall::Show(const ItemInfo& itemInfo) {
    DrawInfo(itemInfo.Type, itemInfo.Index);
    // Has to follow DrawInfo, since the texts decide how large the bubble is.
    KeepBubbleOnScreen();
}

void PopupInfoSmall::DrawInfo(TYPE_ITEM type, int index) {
    const KeyPrefixes prefixes = GetStrItemInfo(type);
    TextTitle->SetText(ItemText(prefixes.title, type, index));
    TextDesc->SetText(ItemText(prefixes.desc, type, index));
}

bool PopupInfoSmall::IsDisplayAble(TYPE_ITEM type, int index) {
    // Only the title decides; an item with a title but no description still gets a tooltip.
    return !ItemText(GetStrItemInfo(type).title, type, index).empty();
}

void PopupInfoSmall::KeepBubbleOnScreen() {
    // Clears the shift from the last showing, which would otherwise be measured as part of the new
    // position.
    Bubble->SetAnchoredPosition({});
    // Arranges at once, so that the rectangles below reflect the new texts.
    Layouts::ArrangeNow(GetNode());
    const Rect screen = GetNode().Parent()->WorldRect();
    const Rect bubble = Bubble->WorldRect();
    // With the screen's left edge at 0 and the bubble's at -12, this is 0 + 8 + 12 = 20, which
    // moves the bubble 20 to the right and leaves the margin of 8. A bubble already inside the
    // margin gives 0.
    const float pastLeft = std::max(0.f, screen.min.x + kScreenMargin - bubble.min.x);
    const float pastRight = std::max(0.f, bubble.max.x + kScreenMargin - screen.max.x);
    const float pastTop = std::max(0.f, bubble.max.y + kScreenMargin - screen.max.y);
    // Left and right overshoot pull in opposite directions, so for a bubble too wide for the
    // screen they partly cancel out. Overshoot at the top moves it down.
    Bubble->SetAnchoredPosition({pastLeft - pastRight, -pastTop});
}
