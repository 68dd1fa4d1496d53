#include "support/TutorialGuide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/GameRoot.h"
#include "support/Harness.h"
#include "support/NodeQuery.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

namespace TutorialGuide {
namespace {

/// The most that one drag moves a list, as a thumb would.
constexpr float kLongestDrag = 420;

bool TryTap(Harness& game, const Node& node) {
    const auto point = NodeQuery::ReachablePoint(node);
    if (point) game.TapAt(*point);
    return point.has_value();
}

}  // namespace

bool Follow(Harness& game) {
    if (game.IsVisible("ObjTouchCatcher")) {
        game.TapAt({});
        return true;
    }
    const ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    for (const TutorialNavigatorElement* arrow : std::vector(tutorial.CurrentArrowTrackers)) {
        if (!game.IsVisible("PopupTutorial") || !arrow->ShowsArrow()) continue;
        if (!arrow->IsInsideViewport() && DragIntoView(game, *arrow->Target)) return true;
        if (TryTap(game, *arrow->Target)) return true;
    }
    // Whatever covers the arrow goes.
    for (const Node* button : NodeQuery::FindVisible("UITrans/BtnClose")) {
        if (TryTap(game, *button)) return true;
    }
    return false;
}

bool DragIntoView(Harness& game, const Node& node) {
    const ScrollView* view = node.GetComponentInParent<ScrollView>();
    if (!view) return false;
    const Rect viewport = view->GetNode().WorldRect();
    const float off = viewport.Center().y - node.WorldRect().Center().y;
    if (std::abs(off) < viewport.Height() / 4) return false;
    game.DragAt(viewport.Center(), {0, std::clamp(off, -kLongestDrag, kLongestDrag)});
    return true;
}

}  // namespace TutorialGuide
