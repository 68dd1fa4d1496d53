/*
 * Shows the dot of one corner and hides the other together.
 */
#include "player/badges/RedDotObject.h"

REGISTER_COMPONENT(RedDotObject);

void RedDotObject::ChangeType(TYPE_REDDOT type) {
    ObjLeftUp->SetActive(type == TYPE_REDDOT::TYPE_LEFT_UP);
    ObjRightUp->SetActive(type == TYPE_REDDOT::TYPE_RIGHT_UP);
}
