#pragma once

#include <memory>
#include <vector>

namespace Game::Model {
struct ItemInfo;
}

/// A caller's list, to which a reply appends the gains that the player is to be shown.
using SharedRewards = std::shared_ptr<std::vector<Game::Model::ItemInfo>>;
