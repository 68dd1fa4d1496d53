#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class BattleObjectPool;

/// Something that a unit shows for a moment and then keeps for the next time.
class BattleObject : public Component {
public:
    bool IsInUse() const { return inUse_; }
    /// Hides it and ends whatever this use started. An object whose unit is gone destroys itself.
    void ReturnToPool();

protected:
    /// Owns the tweens and timers of one use.
    Owner ThisUse() const { return use_; }
    /// Moves it from under its unit to a place on the battle field.
    void PlaceOnField(Vec2 position);

private:
    friend class BattleObjectPool;

    Handle<BattleObjectPool> pool_;
    Lifetime use_;
    bool inUse_ = false;
};

/// A unit's objects of one kind, which rest under this node: `<BattleObjectPool layout="DamageObject"/>`.
class BattleObjectPool : public Component {
public:
    /// Makes objects until there are `count`, in use or not.
    void Reserve(int count);
    /// Makes one more when all are in use and there are fewer than `limit`.
    void GrowWhenEmpty(int limit);

    /// Shows the object that has rested longest; null when all are in use.
    template <class T>
    T* Take() {
        return dynamic_cast<T*>(TakeNext());
    }
    const std::vector<Handle<BattleObject>>& All() const { return all_; }

    void Configure(const LayoutElement& element) override;

private:
    friend class BattleObject;

    int Count() const { return static_cast<int>(all_.size()); }
    BattleObject* TakeNext();
    void Keep(BattleObject& object);

    std::string layout_;
    std::vector<Handle<BattleObject>> all_;
    std::deque<BattleObject*> resting_;
};
