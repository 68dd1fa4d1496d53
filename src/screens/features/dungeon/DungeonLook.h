#pragma once

#include <string>
#include <vector>

#include "framework/config/Config.h"

class Image;
class Label;

namespace Zun {
struct DungeonData;
}

/// The names, pictures and table rows of the five kinds of dungeon, of which the arena is the last.
namespace DungeonLook {

void DrawHeading(Config::TYPE_DUNGEON type, Image& banner, Label& title, Label& description);
/// In table order, and valid until the tables next change.
std::vector<const Zun::DungeonData*> RowsOf(Config::TYPE_DUNGEON type);
/// What one kill pays in the gold or the experience dungeon, with its digits grouped.
std::string RewardPerKill(Config::TYPE_DUNGEON type, const Zun::DungeonData& row);

}  // namespace DungeonLook
