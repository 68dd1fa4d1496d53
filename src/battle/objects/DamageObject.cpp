#include "battle/objects/DamageObject.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(DamageObject);

using Config::TYPE_ATTRIBUTE;
using Game::Model::AttackData;

namespace {

constexpr Vec2 kStart{0, -2};
constexpr float kNumberScale = 2;
constexpr float kCriticalScale = 2.5f;
constexpr float kNumberRise = 10;
constexpr float kCounterRise = 7;
constexpr float kShrinkSeconds = 0.08f;
constexpr float kRiseDelay = 0.3f;
constexpr float kRiseSeconds = 0.3f;
/// Between two numbers that rise at once, on the field.
constexpr float kNumberGap = 1;
/// Where a number may go when others stand where it would start, nearest first: in steps of its own size, beside
/// it, then above.
constexpr Vec2 kPlaces[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1},  {-2, 0}, {2, 0},  {-1, 1}, {1, 1},  {-2, 1},
                            {2, 1}, {-3, 0}, {3, 0}, {0, 2},  {-1, 2}, {1, 2},  {-3, 1}, {3, 1},  {-2, 2},
                            {2, 2}, {-4, 0}, {4, 0}, {-3, 2}, {3, 2},  {-4, 1}, {4, 1},  {-4, 2}, {4, 2}};

// Each later hit of a volley.
constexpr float kVolleyDelay = 0.5f;
constexpr float kVolleyScatter = 20;
constexpr float kVolleyDrop = 19;

/// Every number of every unit that is in the air.
std::vector<DamageObject*>& Airborne() {
    static std::vector<DamageObject*> numbers;
    return numbers;
}

}  // namespace

void DamageObject::PlayDamageObject(uint64_t damage, const AttackData& attackData, int timing) {
    const bool isCounter = attackData.IsCounter;
    DrawNumber(damage, attackData);
    SpCounter->SetActive(isCounter);
    popScale_ = isCounter ? 1 : attackData.IsCritical ? kCriticalScale : kNumberScale;
    Figure->SetScale(popScale_);

    const auto place = static_cast<float>(timing);
    const Vec2 shift{timing == 0 ? 0 : Random::Game().Range(-kVolleyScatter, kVolleyScatter), -place * kVolleyDrop};
    const float rise = (isCounter ? kCounterRise : kNumberRise) - kStart.y;
    GetNode().SetLocalPosition(kStart + shift);
    const Vec2 start = kStart + shift + MoveClear(rise);
    GetNode().SetLocalPosition(start);
    flight_ = FlightAt(GetNode().WorldPosition(), rise * FieldScale());
    TakeOff();

    Sequence(ThisUse())
        .AppendInterval(place * kVolleyDelay)
        .Append(Tweens::Scale(*Figure, 1, kShrinkSeconds))
        .Insert(kRiseDelay, Tweens::MoveLocalY(GetNode(), start.y + rise, kRiseSeconds))
        .SetEase(Ease::InOutQuart)
        .OnComplete([this] {
            Land();
            ReturnToPool();
        });
}

void DamageObject::OnDestroy() {
    Land();
}

void DamageObject::TakeOff() {
    startFrame_ = Time::Frame();
    if (std::ranges::find(Airborne(), this) == Airborne().end()) Airborne().push_back(this);
}

void DamageObject::Land() {
    std::erase(Airborne(), this);
}

Vec2 DamageObject::MoveClear(float rise) const {
    // The nearest free place beside or above where it would start; failing one, the most nearly free.
    const float scale = FieldScale();
    const Vec2 base = GetNode().WorldPosition();
    const Vec2 popped = RestSize() * popScale_;
    const Vec2 step{popped.x + kNumberGap, popped.y + rise * scale + kNumberGap};
    Vec2 best;
    int fewest = std::numeric_limits<int>::max();
    const Camera& view = Camera::World();
    const float halfWidth = view.halfHeight * kDesignSize.x / kDesignSize.y;
    for (const Vec2 slot : kPlaces) {
        const Vec2 offset{slot.x * step.x, slot.y * step.y};
        const Flight flight = FlightAt(base + offset, rise * scale);
        // A place beside it may lie off the screen; where it would start always counts.
        const bool isSeen = flight.left >= view.position.x - halfWidth && flight.right <= view.position.x + halfWidth;
        if (!isSeen && slot != Vec2{}) continue;
        const int met = Meetings(flight);
        if (met < fewest) std::tie(best, fewest) = std::pair{offset, met};
        if (met == 0) break;
    }
    return best / scale;
}

int DamageObject::Meetings(const Flight& mine) const {
    // Numbers that started in this same frame rise alongside this one, so only their boxes as they pop need be
    // apart. Any other may be anywhere on its flight while this one makes its own.
    int met = 0;
    for (const DamageObject* other : Airborne()) {
        if (other == this || !other->IsInUse()) continue;
        const Flight& theirs = other->flight_;
        if (mine.right <= theirs.left || theirs.right <= mine.left) continue;
        const bool isTwin = other->startFrame_ == Time::Frame();
        if (isTwin ? mine.popBottom < theirs.popTop && theirs.popBottom < mine.popTop
                   : mine.bottom < theirs.top && theirs.bottom < mine.top)
            ++met;
    }
    return met;
}

DamageObject::Flight DamageObject::FlightAt(Vec2 start, float rise) const {
    const Vec2 popped = RestSize() / 2 * popScale_;
    return {.left = start.x - popped.x,
            .right = start.x + popped.x,
            .popBottom = start.y - popped.y,
            .popTop = start.y + popped.y,
            .bottom = start.y - popped.y,
            // It may still be shrinking when it rises.
            .top = start.y + rise + popped.y};
}

Vec2 DamageObject::RestSize() const {
    Vec2 size;
    const auto include = [&size](Vec2 part) { size = {std::max(size.x, part.x), std::max(size.y, part.y)}; };
    for (const Label* text : {TextDamage.Get(), TextCritical.Get()}) {
        if (text->GetNode().ActiveSelf()) include(text->PreferredSize());
    }
    for (const Node* badge : {SpCriticalBg.Get(), SpCounter.Get()}) {
        if (badge->ActiveSelf()) include(badge->Size());
    }
    // What it shows is drawn at the scale of the screens.
    return size * TextDamage->GetNode().Parent()->Scale().y * FieldScale();
}

float DamageObject::FieldScale() const {
    return GetNode().Parent()->WorldTransform().yAxis.Length();
}

void DamageObject::DrawNumber(uint64_t damage, const AttackData& attackData) {
    const bool hasNumber = !attackData.IsCounter;
    SpCriticalBg->SetActive(hasNumber && attackData.IsCritical);
    TextCritical->SetActive(hasNumber && attackData.IsCritical);
    TextDamage->SetActive(hasNumber && !attackData.IsCritical);
    Label& text = attackData.IsCritical ? *TextCritical : *TextDamage;
    text.SetText(Zun::Utility::NumberUnitAdd(BigInt(damage)));

    const bool isStrong = attackData.TypeAttribute == TYPE_ATTRIBUTE::STRONG;
    SpAttribute->SetActive(hasNumber && (isStrong || attackData.TypeAttribute == TYPE_ATTRIBUTE::WEAK));
    if (!SpAttribute->ActiveSelf()) return;

    // The element mark stands just before the first digit.
    SpAttribute->SetSprite(UtilityUI::BattleViewImg(isStrong ? "battle_strong" : "battle_weak"));
    Node& mark = SpAttribute->GetNode();
    mark.SetLocalPosition({-(text.PreferredSize().x + mark.Size().x) / 2, mark.LocalPosition().y});
}
