/*
 * Checks cards, equipment and arena snapshots against the tables, and adds an item lookup for the
 * trade event and a comparison by hit points. A table row whose idx is 0 counts as unknown, and
 * the record checks pass their index on to the index checks.
 */
#include "player/rules/ContentHelper.h"

#include "battle/units/CharacterBase.h"
#include "player/records/UserArenaData.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"

namespace GorvaneHelpers::ContentHelper {

int GetBurgerQueenItemIndex(Config::TYPE_BURGERQUEEN type) {
    switch (type) {
        case Config::TYPE_BURGERQUEEN::TYPE_1: return Config::EVENT_BURGERQUEEN_ITEM_IDX_1;
        case Config::TYPE_BURGERQUEEN::TYPE_2: return Config::EVENT_BURGERQUEEN_ITEM_IDX_2;
        case Config::TYPE_BURGERQUEEN::TYPE_3: return Config::EVENT_BURGERQUEEN_ITEM_IDX_3;
        default: return 0;
    }
}

bool IsCardIdxValidate(int idx) {
    return Zun::GetTable<Zun::Character>().GetData(idx).idx != 0;
}

bool IsCardDataValidate(const UserCardData& card) {
    return IsCardIdxValidate(card.Idx);
}

bool IsEquipIdxValidate(int idx) {
    return Zun::GetTable<Zun::Equipment>().GetData(idx).idx != 0;
}

bool IsEquipDataValidate(const UserEquipmentData& equipment) {
    return IsEquipIdxValidate(equipment.Index);
}

bool IsArenaDataValidate(const UserArenaData& data) {
    // One known card is enough. An emptied snapshot already fails on its level of 0.
    return data.Level > 0 && FindRecord(data.UserCard, IsCardDataValidate);
}

int CompareToCharacterHp(const CharacterBase& a, const CharacterBase& b) {
    // Each comparison yields 0 or 1: 30 against 50 gives 0 - 1 = -1.
    return (a.CurrentHp > b.CurrentHp) - (a.CurrentHp < b.CurrentHp);
}

}  // namespace GorvaneHelpers::ContentHelper
