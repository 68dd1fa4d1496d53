// A unit's equipment and buffs, for the log.

#include "battle/controller/ControllerShared.h"
#include "framework/config/EnumNames.h"

using namespace Config;
using namespace ControllerShared;

namespace {

int WornBy(const CharacterBase& unit, TYPE_EQUIPMENT part) {
    const UserDataSystem& user = UserData();
    const bool isAlly = unit.TypeUnit == TYPE_UNIT::ALLY;
    if (unit.TypeCharacterPart == TYPE_CHARACTER_PART::ARENA) {
        return (isAlly ? user.AllyArenaData : user.EnemyArenaData).GetUserMountEquipmentIdx(part);
    }
    return isAlly && unit.TypeCharacterPart == TYPE_CHARACTER_PART::MAIN ? user.GetUserMountEquipmentIdx(part) : 0;
}

}  // namespace

void InGameController::PrintCharacterInfo(CharacterBase& character) {
    std::string text = fmt::format("===== <{}> =====\n\n", character.GetNode().Name());
    for (const auto part : {TYPE_EQUIPMENT::WEAPON, TYPE_EQUIPMENT::ARMOR, TYPE_EQUIPMENT::ACCESSORLES}) {
        text += fmt::format("{} :: {}\n", ToString(part), WornBy(character, part));
    }
    text += '\n';
    for (int number = 1; number < ToInt(TYPE_BUFF::END); ++number) {
        text += fmt::format("{} :: {}\n", number, character.GetTotalBuff(static_cast<TYPE_BUFF>(number)));
    }
    Log::Info("{}", text);
}
