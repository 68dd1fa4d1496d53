/*
 * Keeps the state shared by both kinds of floor cell. DrawHeading stores kind and floor, and
 * OpenTicket later passes them on, so a cell must be drawn before its ticket can be opened.
 */
#include "screens/features/dungeon/FloorCell.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "screens/features/dungeon/PopupDungeonTicket.h"

void FloorCell::SetIsOn(bool isOn) {
    _isOn = isOn;
    AnimFloor->SetBool("On", isOn);
}

void FloorCell::DrawHeading(bool isOpen, Config::TYPE_DUNGEON type, int floor, const char* lockKey) {
    _type = type;
    _floor = floor;
    TextFloor->SetActive(isOpen);
    TextFloor->SetText(Format(Zun::GetString("common_adventure_floor"), floor));
    ObjNotOpen->SetActive(!isOpen);
    // The lock text names the floor before this one: floor 5 asks for floor 4.
    TextNotOpen->SetText(Format(Zun::GetString(lockKey), floor - 1));
}

void FloorCell::OpenTicket(int stage, bool isCleared) const {
    UIHelper::OpenUI<PopupDungeonTicket>([type = _type, floor = _floor, stage, isCleared](PopupDungeonTicket& ticket) {
        ticket.Show(type, floor, stage, isCleared, /*isAD=*/false);
    });
}
