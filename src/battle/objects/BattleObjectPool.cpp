/*
 * Lends out objects loaded from one layout and takes them back for reuse. Take shows an object and
 * marks it as in use; ReturnToPool ends that use and queues the object again at the back.
 */
#include "battle/objects/BattleObjectPool.h"

#include "battle/controller/InGameController.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(BattleObjectPool);

void BattleObject::ReturnToPool() {
    // Clearing the flag here makes a second return do nothing, so an object cannot be queued
    // twice.
    if (!std::exchange(inUse_, false)) return;
    use_.Renew();
    if (pool_) {
        pool_->Keep(*this);
    } else {
        GetNode().Destroy();
    }
}

void BattleObject::PlaceOnField(Vec2 position) {
    GetNode().SetParent(*InGameController::Instance().PlayField);
    GetNode().SetLocalPosition(position);
}

void BattleObjectPool::Configure(const LayoutElement& element) {
    layout_ = element.String("layout");
}

void BattleObjectPool::Reserve(int count) {
    while (Count() < count) {
        BattleObject& object = Layouts::Load<BattleObject>(layout_, GetNode());
        object.pool_ = this;
        all_.emplace_back(&object);
        Keep(object);
    }
}

void BattleObjectPool::GrowWhenEmpty(int limit) {
    if (resting_.empty() && Count() < limit) Reserve(Count() + 1);
}

BattleObject* BattleObjectPool::TakeNext() {
    if (resting_.empty()) return nullptr;
    BattleObject* object = resting_.front();
    resting_.pop_front();
    object->inUse_ = true;
    object->SetActive(true);
    return object;
}

void BattleObjectPool::Keep(BattleObject& object) {
    Node& node = object.GetNode();
    node.SetActive(false);
    // PlaceOnField may have moved the node to the battle field, so it is brought back under the
    // pool.
    if (node.Parent() != &GetNode()) node.SetParent(GetNode());
    resting_.push_back(&object);
}
