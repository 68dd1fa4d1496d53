// A unit's equipment and buffs, for the log.

#include "battle/controller/ControllerShared.h"
#include "framework/config/EnumNames.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerGoods.h"

using namespace Config;
using namespace ControllerShared;

namespace {

/// By BuffData::VALUE_TYPE.
constexpr std::array kBuffSlotNames{"AtkPerDmg",
                                    "CrtProb",
                                    "CrtAtkPerDmg",
                                    "AtkSpeed",
                                    "MoveSpeed",
                                    "MaxHpPerIncrement",
                                    "HpHealingPerIncrement",
                                    "DoubleProb",
                                    "DoubleDmg",
                                    "SplashProb",
                                    "SplashDmg",
                                    "CounterProb",
                                    "CounterDmg",
                                    "HpHealingDecrementProb",
                                    "HpHealingDecrementTime",
                                    "HpHealingDecrementValue",
                                    "HpAtkHealingProb",
                                    "HpAtkHealingValue",
                                    "GoldAdd",
                                    "ExpAdd",
                                    "RebirthAdd",
                                    "AttributeDmgValue",
                                    "SkillAllDmgValue",
                                    "DmgDecrementValue",
                                    "SkillAllCoolTimeDecrementValue",
                                    "AtkDmg",
                                    "MaxHpIncrement",
                                    "HpHealingIncrement",
                                    "NormalMonsterMoveSpeedDecrementProb",
                                    "NormalMonsterMoveSpeedDecrementValue",
                                    "NormalMonsterShockProb",
                                    "NormalMonsterShockValue",
                                    "ShortMonsterHpPerDecrement",
                                    "ShortMonsterAtkPerDecrement",
                                    "LongMonsterHpPerDecrement",
                                    "LongMonsterAtkPerDecrement",
                                    "BossMonsterHpPerDecrement",
                                    "BossMonsterAtkPerDecrement",
                                    "ScrollInvincibilityTime",
                                    "AtkDmgIncrementToAttackLinkCharacter",
                                    "AtkSpeedPerIncrement",
                                    "AttributeDecrementDmgPerDecrement"};
// Adding a buff slot without a name stops the build. Only the count is compared, not the order:
// two swapped names would compile and label each other's values in the log, so new names must go
// in at the position of their slot.
static_assert(kBuffSlotNames.size() == BuffData::MAX);

// The equipment index a unit wears in one part, or 0 when there is none to report. Where it is
// read from depends on the unit's side and on its character part.
int WornBy(const CharacterBase& unit, TYPE_EQUIPMENT part) {
    const PlayerArena& arena = UserData<PlayerArena>();
    const PlayerGoods& goods = UserData<PlayerGoods>();
    const bool isAlly = unit.TypeUnit == TYPE_UNIT::ALLY;
    if (unit.TypeCharacterPart == TYPE_CHARACTER_PART::ARENA) {
        // Arena units of both sides carry their own recorded equipment, so this case comes first
        // and does not touch the player's current goods.
        return (isAlly ? arena.AllyArenaData : arena.EnemyArenaData).GetUserMountEquipmentIdx(part);
    }
    // The condition binds before the question mark: both the side and the part must match to read
    // the player's goods. Other allies, such as a defended object, and enemies outside the arena
    // give 0.
    return isAlly && unit.TypeCharacterPart == TYPE_CHARACTER_PART::MAIN ? goods.GetUserMountEquipmentIdx(part) : 0;
}

}  // namespace

// Gathers the whole report in one string and logs it once, so that other log entries cannot land
// between its lines.
void InGameController::PrintCharacterInfo(CharacterBase& character) {
    std::string text = fmt::format("===== <{}> =====\n\n", character.GetNode().Name());
    for (const auto part : {TYPE_EQUIPMENT::WEAPON, TYPE_EQUIPMENT::ARMOR, TYPE_EQUIPMENT::ACCESSORLES}) {
        text += fmt::format("{} :: {}\n", ToString(part), WornBy(character, part));
    }
    text += '\n';
    // The slot number serves twice, as the enum value that leads to the buff and as the index of
    // its printed name. Slot 0, for example, prints the total under AtkPerDmg.
    for (int slot = 0; slot < BuffData::MAX; ++slot) {
        const TYPE_BUFF buff = BuffData::GetBuffType(static_cast<BuffData::VALUE_TYPE>(slot));
        text += fmt::format("{} :: {}\n", kBuffSlotNames.at(slot), character.GetTotalBuff(buff));
    }
    // The text goes in as an argument and not as the format, so braces in a node's name are
    // printed as they are.
    Log::Info("{}", text);
}
