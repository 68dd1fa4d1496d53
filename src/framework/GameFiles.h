#pragma once

#include <string>
#include <vector>

/// The files that the game ships, checked before the game opens anything of the player's, so that a damaged install
/// is told to its player before their saved game has been touched.
namespace GameFiles {

/// Reads every table, text, layout, theme, animator, skeleton and picture as what it is, and returns, as named on
/// disk, those that cannot be read. Each is logged. It reads on a few threads at once, and returns when all is read.
std::vector<std::string> FindDamaged();

}  // namespace GameFiles
