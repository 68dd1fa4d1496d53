#pragma once

#include "player/records/UserQuestData.h"

/// Which quests the quest popup lists, and what they are worth.
namespace QuestLists {

using Quests = std::vector<std::shared_ptr<Game::Model::UserQuestData>>;

/// All the player's daily, repeat or achievement quests.
const Quests& Of(Config::QUEST type);
/// The same, but of each chain of achievements only the first that is unclaimed, or else the last.
Quests Shown(Config::QUEST type);
bool IsClaimable(const Game::Model::UserQuestData& quest);
/// Whether no other quest follows once this one is claimed.
bool CheckQuestEnd(const Game::Model::UserQuestData& quest);
/// A repeat quest pays once for each time that its goal has been met.
uint64_t RewardCount(const Game::Model::UserQuestData& quest);

}  // namespace QuestLists
