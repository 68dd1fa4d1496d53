/*
 * Runs a drop from its hop out of the killed unit to its return to the pool. Drop sets the
 * picture, starts the hop and adds the object to the controller's list; DropAction later plays the
 * exit that ExitMove chooses by kind. The flag lying_ links the two, so one drop leaves at most
 * once.
 */
#include "battle/objects/DropItemObject.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(DropItemObject);

using Config::TYPE_GOODS;
using Config::TYPE_ITEM;

namespace {

constexpr int kScatter = 40;
// Of the killed unit's height.
constexpr float kLowestLanding = 0.1f;
constexpr float kHighestLanding = 0.5f;
constexpr float kJumpHeight = 10;
constexpr float kJumpSeconds = 0.5f;

constexpr float kCardRise = 50;
constexpr float kCardSeconds = 0.5f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void DropItemObject::Drop(CharacterBase& killed, TYPE_ITEM type, int idx) {
    typeItem = type;
    itemIdx = idx;
    killedAtY_ = killed.Position().y;
    lying_ = true;
    spriteItem->SetSprite(UtilityUI::ItemImg(type, idx));
    // The last exit faded this sprite to 0, so a reused object needs its full colour back.
    spriteItem->SetColor(Color::White());
    TransShadow->SetActive(true);

    Random& random = Random::Game();
    // A unit 60 high throws its drop to a point 6 to 30 above its own position.
    const Vec2 hop{static_cast<float>(random.Range(-kScatter, kScatter)),
                   killed.CharacterSize.y * random.Range(kLowestLanding, kHighestLanding)};
    PlaceOnField(killed.Position());
    jump_ = Tweens::Jump(GetNode(), killed.Position() + hop, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::OutExpo);
    InGameController::Instance().PoolDropItemList.emplace_back(this);
}

void DropItemObject::DropAction() {
    if (!std::exchange(lying_, false)) return;
    // A kind without an exit gets an empty tween and stops here, with its hop and shadow left
    // alone.
    const Tween move = ExitMove();
    if (!move.IsActive()) return;

    // The hop would otherwise go on moving the same node as the exit.
    jump_.Kill();
    TransShadow->SetActive(false);
    Sequence(ThisUse())
        .Append(move.SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*spriteItem, 0, kFadeSeconds))
        .OnComplete([this, start = GetNode().WorldPosition()] {
            ReturnToPool();
            if (IsGoods(TYPE_GOODS::GOLD)) UnitScreens::ShowGoldPickUp(start);
        });
}

Tween DropItemObject::ExitMove() const {
    // Measured from where the unit died, not from where the card landed: a death at y 100 sends it
    // to 150.
    if (typeItem == TYPE_ITEM::CARD) return Tweens::MoveLocalY(GetNode(), killedAtY_ + kCardRise, kCardSeconds);
    const bool fliesToHero = typeItem == TYPE_ITEM::EQUIPMENT || IsGoods(TYPE_GOODS::GOLD) || IsGoods(TYPE_GOODS::EXP);
    const MainCharacter* hero = InGameController::Hero();
    return fliesToHero && hero ? Tweens::MoveLocal(GetNode(), hero->Position(), kFlightSeconds) : Tween();
}

bool DropItemObject::IsGoods(TYPE_GOODS goods) const {
    return typeItem == TYPE_ITEM::GOODS && itemIdx == Config::ToInt(goods);
}
