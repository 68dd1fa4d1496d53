#include "battle/objects/DamageObject.h"

#include "engine/render/SpriteRenderer.h"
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

// Each later hit of a volley.
constexpr float kVolleyDelay = 0.5f;
constexpr float kVolleyScatter = 20;
constexpr float kVolleyDrop = 19;

}  // namespace

void DamageObject::PlayDamageObject(uint64_t damage, const AttackData& attackData, int timing) {
    const bool isCounter = attackData.IsCounter;
    DrawNumber(damage, attackData);
    SpCounter->SetActive(isCounter);
    Figure->SetScale(isCounter ? 1 : attackData.IsCritical ? kCriticalScale : kNumberScale);

    const auto place = static_cast<float>(timing);
    const Vec2 shift{timing == 0 ? 0 : Random::Game().Range(-kVolleyScatter, kVolleyScatter), -place * kVolleyDrop};
    GetNode().SetLocalPosition(kStart + shift);

    Sequence(ThisUse())
        .AppendInterval(place * kVolleyDelay)
        .Append(Tweens::Scale(*Figure, 1, kShrinkSeconds))
        .Insert(kRiseDelay,
                Tweens::MoveLocalY(GetNode(), shift.y + (isCounter ? kCounterRise : kNumberRise), kRiseSeconds))
        .SetEase(Ease::InOutQuart)
        .OnComplete([this] { ReturnToPool(); });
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
