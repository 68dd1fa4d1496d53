#pragma once

#include "battle/objects/BattleObjectPool.h"
#include "engine/tween/Tween.h"
#include "framework/config/ItemEnums.h"

class CharacterBase;
class SpriteRenderer;

/// A reward that pops out of a killed monster and lies on the field until the server has confirmed the kill.
class DropItemObject : public BattleObject {
public:
    /// Also lists the drop with the battle's others.
    void Drop(CharacterBase& killed, Config::TYPE_ITEM type, int idx);
    /// Its exit, after which it returns to the monster's pool. Gold, experience and equipment fly to the main hero.
    void DropAction();

private:
    bool IsGoods(Config::TYPE_GOODS goods) const;
    /// Empty for a kind that has no exit.
    Tween ExitMove() const;

    Ref<Node> TransShadow{this, "TransShadow"};
    Ref<SpriteRenderer> spriteItem{this, "SpriteItem"};
    Config::TYPE_ITEM typeItem = Config::TYPE_ITEM::NONE;
    int itemIdx = 0;
    float killedAtY_ = 0;
    bool lying_ = false;
    Tween jump_;
};
