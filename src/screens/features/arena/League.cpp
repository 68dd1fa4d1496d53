/*
 * Turns a league number into its icon and name, and derives the player's league and the highest
 * one from stored indexes.
 */
#include "screens/features/arena/League.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/store/PlayerArena.h"
#include "tables/Tables.h"
#include "tables/rows/RankingTables.h"

namespace League {

Sprite Icon(int number) {
    return Config::GetUIImage(Format("icon_arenatier_{0}", number));
}

std::string Name(int number) {
    // Pads to two digits: league 3 reads the key `arena_tier_03`.
    return Zun::GetString(Format("arena_tier_{0:D2}", number));
}

void Draw(int number, Image& icon, Label& name) {
    icon.SetSprite(Icon(number));
    name.SetText(Name(number));
}

int Own() {
    return UserData<PlayerArena>().ArenaMyTier + 1;
}

int Top() {
    const auto& leagues = Zun::GetTable<Zun::Arena>().DataList();
    // Takes the last row as the highest, so the table must be in rising order of `idx`. A last
    // `idx` of 9 gives 10; an empty table gives 1.
    return leagues.empty() ? 1 : leagues.back().idx + 1;
}

}  // namespace League
