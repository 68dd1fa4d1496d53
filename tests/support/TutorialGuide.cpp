/*
 * Plays the tutorial by taps and drags alone. Follow tries its choices in a fixed order and
 * returns after the first input it makes, so a caller repeats it to get through a step. It uses
 * DragIntoView when the target of an arrow lies outside the viewport, and both it and ClosePopup
 * pass over nodes that no tap can reach.
 */
#include "support/TutorialGuide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "framework/GameRoot.h"
#include "framework/screens/UIBase.h"
#include "framework/screens/UISystem.h"
#include "support/Harness.h"
#include "support/NodeQuery.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

namespace TutorialGuide {
namespace {

/// The most that one drag moves a list, as a thumb would.
constexpr float kLongestDrag = 420;

/// The buttons that end a popup, the one that takes the least first.
constexpr const char* kClosingButtons[] = {"BtnClose", "BtnOk", "BtnConfirm", "BtnConfirmSkip", "BtnReceive"};

// False means that nothing was tapped, which lets the caller go on to its next candidate.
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
        // A drag uses up this call. If the target is in no list or near the middle already,
        // DragIntoView returns false and the tap below is tried.
        if (!arrow->IsInsideViewport() && DragIntoView(game, *arrow->Target)) return true;
        if (TryTap(game, *arrow->Target)) return true;
    }
    // Whatever covers the arrow goes.
    for (const Node* button : NodeQuery::FindVisible("UITrans/BtnClose")) {
        if (TryTap(game, *button)) return true;
    }
    return false;
}

bool ClosePopup(Harness& game) {
    const Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
    if (!popup || !popup->IsShown() || popup->GetNode().Name() == "PopupTutorial") return false;
    for (const char* button : kClosingButtons) {
        // Searching button by button makes the order of kClosingButtons decide, not the order of
        // the nodes in the popup.
        for (const Node* node : NodeQuery::FindVisible(popup->GetNode().Name() + "/" + button)) {
            const Control* control = node->GetComponent<Control>();
            if (control && control->Interactable() && TryTap(game, *node)) return true;
        }
    }
    return false;
}

bool DragIntoView(Harness& game, const Node& node) {
    const ScrollView* view = node.GetComponentInParent<ScrollView>();
    if (!view) return false;
    const Rect viewport = view->GetNode().WorldRect();
    const float off = viewport.Center().y - node.WorldRect().Center().y;
    // Near means within a quarter of the viewport's height: at a height of 800, an offset of 199
    // is left alone and one of 200 is dragged.
    if (std::abs(off) < viewport.Height() / 4) return false;
    // A far target takes several calls: an offset of -1000 is cut to a drag of -420.
    game.DragAt(viewport.Center(), {0, std::clamp(off, -kLongestDrag, kLongestDrag)});
    return true;
}

}  // namespace TutorialGuide
