#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

class Node;

/// What a player could see and reach in the current scene.
///
/// A path is node names from the top down, with gaps allowed: "HUDBottom/BtnLevelUp". `Name[2]` is the third of the
/// visible nodes that the path has matched up to there.
namespace NodeQuery {

/// Active, and not faded away by a group.
bool IsVisible(const Node& node);
/// The visible nodes on the path, in the order of the tree.
std::vector<Node*> FindVisible(std::string_view path);

/// The texts shown at and below `node`, without their tags.
std::vector<std::string> Texts(const Node& node);
/// The same texts in the order a reader takes them: from the top of the screen down, and from left to right along a
/// line.
std::vector<std::string> TextsAsRead(const Node& node);
/// A line for each visible label at and below `node` whose text spills out of it, is cut by the edge of a list, a
/// mask or the screen, is a text key, such as "common_ok", where its words should be, leaves a `{0}` unfilled, or has
/// a character that no font draws, whatever part of the game wrote it.
std::vector<std::string> MisfitLabels(const Node& node);
/// The visible nodes, indented, with their places, sprites and texts, and what is wrong with a text.
std::string Tree(const Node& node);

/// The node of the control that a press at this screen point would land on.
Node* ControlAt(Vec2 point);
/// A screen point at which a press reaches `node`; none when it is covered or clipped away.
std::optional<Vec2> ReachablePoint(const Node& node);

}  // namespace NodeQuery
