/*
 * Compares a season index with the player's stored dungeon season and tells the player when it
 * does not hold.
 */
#include "player/rules/DungeonHelper.h"

#include "framework/GameRoot.h"
#include "framework/config/ResultCodes.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerDungeons.h"

namespace GorvaneHelpers::DungeonHelper {

bool IsDungeonSeasonValidate(Config::TYPE_DUNGEON type, int seasonIdx) {
    const auto season = UserData<PlayerDungeons>().GetUserDungeonInfo(type);
    // Both are needed: a matching index can belong to a season whose countdown has ended.
    if (season->IsSeasonValidate(seasonIdx) && season->IsSeason.Get()) return true;
    UIHelper::OpenSystemToastUI(RESULT_TYPE::NOT_SEASON);
    return false;
}

}  // namespace GorvaneHelpers::DungeonHelper
