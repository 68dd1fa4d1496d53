#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/config/ItemEnums.h"

class CharacterBase;
class SpriteRenderer;

/// A reward that pops out of a killed monster and lies on the field until the server has confirmed the kill.
class DropItemObject : public Component {
public:
    /// Also lists the drop with the battle's others.
    void Drop(CharacterBase& killed, Config::TYPE_ITEM type, int idx);
    /// Its exit, after which it returns to the monster's pool. Gold, experience and equipment fly to the main hero.
    void DropAction();

private:
    bool IsGoods(Config::TYPE_GOODS goods) const;
    void AdjustShawdow();
    void Collect(Vec2 takenFrom);

    Ref<Node> TransShadow{this, "TransShadow"};
    Ref<SpriteRenderer> spriteItem{this, "SpriteItem"};
    CharacterBase* sendCharacter = nullptr;
    Config::TYPE_ITEM typeItem = Config::TYPE_ITEM::NONE;
    int itemIdx = 0;
    float killedAtY_ = 0;
    bool lying_ = false;
    Tween jump_;
};
