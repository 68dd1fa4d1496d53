#pragma once

#include "framework/config/ContentEnums.h"
#include "player/records/Records.h"

class CharacterBase;

namespace GorvaneHelpers::ContentHelper {

/// The item that pays on that board of the trade event, or 0.
int GetBurgerQueenItemIndex(Config::TYPE_BURGERQUEEN type);

// Whether the tables know the hero, or the piece of equipment.
bool IsCardIdxValidate(int idx);
bool IsCardDataValidate(const UserCardData& card);
bool IsEquipIdxValidate(int idx);
bool IsEquipDataValidate(const UserEquipmentData& equipment);

/// Whether a fighter can be made from the snapshot.
bool IsArenaDataValidate(const UserArenaData& data);

/// Negative when `a` has fewer hit points left than `b`, 0 when they have the same, else positive.
int CompareToCharacterHp(const CharacterBase& a, const CharacterBase& b);

}  // namespace GorvaneHelpers::ContentHelper
