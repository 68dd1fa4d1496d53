#pragma once

// What the source files of the battle controller share. Nothing else includes this.

#include "battle/controller/InGameController.h"
#include "battle/units/CharacterBase.h"
#include "framework/screens/UIHelper.h"
#include "player/store/RunningBattle.h"

namespace ControllerShared {

inline Owner Session() {
    return GameRoot::Instance().Session();
}

inline bool IsDefenseDungeon() {
    return UserData<RunningBattle>().TypeDungeon == Config::TYPE_DUNGEON::DEFENSE;
}

/// Takes a unit off the field, dead and without buffs, until it is needed again.
inline void PutToRest(CharacterBase& unit) {
    unit.AnimationState(Config::TYPE_STATE::DEATH);
    unit.RemoveAllBuff();
    unit.SetActive(false);
}

template <class Unit>
void AddOnce(std::vector<Unit*>& list, std::type_identity_t<Unit>* unit) {
    if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
}

}  // namespace ControllerShared

template <class Unit>
Unit& InGameController::NewUnit(std::string name, Vec2 position) {
    Node& node = CharacterObj->Clone(*PlayField);
    node.SetName(std::move(name));
    node.SetLocalPosition(position);
    return node.AddComponent<Unit>();
}
