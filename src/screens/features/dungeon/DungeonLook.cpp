/*
 * Turns a kind of dungeon into what the screens show of it: banner, title, description and table
 * rows. It keeps no state and reads the tables on each call.
 */
#include "screens/features/dungeon/DungeonLook.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_DUNGEON;

namespace DungeonLook {

void DrawHeading(TYPE_DUNGEON type, Image& banner, Label& title, Label& description) {
    const bool isArena = type == TYPE_DUNGEON::PVP;
    banner.SetSprite(Config::GetStageImage(Format("Dungeon_Equip_Bg_0{0}", type)));
    // The arena has text keys of its own, while its banner follows the same numbered pattern as
    // the others.
    title.SetText(Zun::GetString(isArena ? "arena_title" : Format("str_dungeon_title_{0}", type)));
    description.SetText(Zun::GetString(isArena ? "arena_desc" : Format("str_dungeon_desc_{0}", type)));
}

std::vector<const Zun::DungeonData*> RowsOf(TYPE_DUNGEON type) {
    std::vector<const Zun::DungeonData*> rows;
    // The loop must bind by reference: the addresses of a copied row would dangle once the loop
    // moves on.
    for (const Zun::DungeonData& row : Zun::GetTable<Zun::Dungeon>().DataList())
        if (row.idx == Config::ToInt(type)) rows.push_back(&row);
    return rows;
}

std::string RewardPerKill(TYPE_DUNGEON type, const Zun::DungeonData& row) {
    return Format("{0:#,##0}", type == TYPE_DUNGEON::GOLD ? row.d_gold : row.d_exp);
}

}  // namespace DungeonLook
