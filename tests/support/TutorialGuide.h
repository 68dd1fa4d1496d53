#pragma once

class Harness;
class Node;

/// What a new player does who follows the tutorial's guide, by input alone.
namespace TutorialGuide {

/// Acts once: taps where the story waits for a touch, or the target of an arrow that is shown, first dragging its list
/// when it lies outside, or else the close button of a popup in the way. Returns whether it acted.
bool Follow(Harness& game);

/// Ends the popup on top, unless it is the guide's own: by its close button where it has one, as a player who takes
/// nothing more than the guide offers would, or else by the button that accepts it. Returns whether it tapped.
bool ClosePopup(Harness& game);

/// Drags the list that holds `node` towards it, unless it is near the middle already. Returns whether it dragged.
bool DragIntoView(Harness& game, const Node& node);

}  // namespace TutorialGuide
