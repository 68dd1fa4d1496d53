#pragma once

#include <vector>

#include "player/records/MessageRecords.h"

/// The level gift boxes: a chain of items, each of which opens at a level and holds the next. They are named by item.
namespace GiftBox {

/// The earliest box that the player holds, or 0.
int FirstHeld();
int OpeningLevel(int box);
/// What it gives, apart from the next box.
std::vector<Game::Model::ItemInfo> Contents(int box);
/// The box as a post that never expires. Each reward shows as a wrapped present.
Game::Model::UserPostListData AsPost(int box);

}  // namespace GiftBox
