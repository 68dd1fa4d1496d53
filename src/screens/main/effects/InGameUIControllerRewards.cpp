// What flies across the overlay: reward icons, souls and gold sparkles.

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/UtilityUI.h"
#include "framework/pools/PoolSystem.h"
#include "screens/main/effects/GetGoldEffectObject.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/effects/RushObjectFx.h"
#include "screens/main/effects/SoulEffectObject.h"
#include "screens/main/hud/HUDMain.h"

using Config::TYPE_ITEM;
using Counter = HUDTop::TYPE_HUD_TOP;

namespace {

constexpr double kSpawnSeconds = 0.04;
constexpr int kMostIconsOut = Config::POOLING_DEFAULT_REWARD_COUNT * Config::POOLING_COUNT;
constexpr float kScatterRadius = 40;
constexpr float kScatterScale = 1.2f;
constexpr float kLegSeconds = 0.5f;
// Shorter than the leg it runs beside: an icon has its rest scale again after 0.8 seconds and
// lands after 1.
constexpr float kShrinkSeconds = 0.3f;
constexpr float kSoulSeconds = 0.7f;
constexpr float kSparkleDistance = 100;
constexpr int kEnhancementStone = 5;

Zun::PoolSystem& Pools() {
    return GameRoot::Instance().PoolSystem();
}

Node* CounterIcon(Counter counter) {
    const HUDTop* top = UIHelper::GetUI<HUDTop>();
    return top ? &top->GetHudImage(counter)->GetNode() : nullptr;
}

Node* Tab(HUDBottom::TYPE_BOTTOM page) {
    if (auto* menu = UIHelper::GetUI<HUDBottom>()) return &menu->GetHudToggle(page).GetNode();
    return nullptr;
}

Node* ItemDestination(int index) {
    // The stone is checked first. Event items go to the event's button if the main HUD is loaded,
    // and everything else, event items without that HUD included, goes to the user counter.
    if (index == kEnhancementStone) return Tab(HUDBottom::TYPE_BOTTOM::EQUIPMENT);
    const bool isTraded =
        index >= Config::EVENT_BURGERQUEEN_ITEM_IDX_1 && index <= Config::EVENT_BURGERQUEEN_ITEM_IDX_3;
    const HUDMain* hud = UIHelper::GetUI<HUDMain>();
    return isTraded && hud ? &hud->BtnBurgerqueen->GetNode() : CounterIcon(Counter::User);
}

Node* GoodsDestination(Config::TYPE_GOODS goods) {
    switch (goods) {
        case Config::TYPE_GOODS::RUBY: return CounterIcon(Counter::Cash);
        case Config::TYPE_GOODS::GOLD: return CounterIcon(Counter::Money);
        case Config::TYPE_GOODS::EXP: return CounterIcon(Counter::User);
        case Config::TYPE_GOODS::SAPPHIRE: return CounterIcon(Counter::FreeCash);
        default: return nullptr;
    }
}

/// Where the item is counted; null for what has no place on the main screen.
Node* Destination(TYPE_ITEM type, int index) {
    // `index` is an item number for ITEM and a TYPE_GOODS value for GOODS; the other types ignore
    // it here. A null result also covers a HUD that is not loaded yet, and the caller then flies
    // nothing.
    switch (type) {
        case TYPE_ITEM::ITEM: return ItemDestination(index);
        case TYPE_ITEM::CARD:
        case TYPE_ITEM::ITEM_RANDOM: return Tab(HUDBottom::TYPE_BOTTOM::LINK);
        case TYPE_ITEM::EQUIPMENT:
        case TYPE_ITEM::SOUL: return Tab(HUDBottom::TYPE_BOTTOM::EQUIPMENT);
        case TYPE_ITEM::GOODS: return GoodsDestination(static_cast<Config::TYPE_GOODS>(index));
        default: return nullptr;
    }
}

/// Calls `spawn` `count` times, a moment apart.
void SpawnInTurn(int count, Action spawn) {
    // The countdown below stops on exactly zero, so a count that started at zero would go to -1
    // and the timer would run on.
    if (count <= 0) return;
    // The callback has to end its own timer, whose subscription exists only once Every has
    // returned. Sharing the holder lets it reach what is assigned afterwards.
    const auto ticker = std::make_shared<Subscription>();
    *ticker = Timer::Every(GameRoot::Instance().Session(), kSpawnSeconds, [ticker, count, spawn]() mutable {
        // The last call still spawns after the timer is disposed: a count of 3 goes to 2, 1 and 0,
        // with a spawn at each step.
        if (--count == 0) ticker->Dispose();
        spawn();
    });
}

Vec2 PointInUnitCircle() {
    const float degrees = Random::Game().Range(0.f, 360.f);
    // The square root spreads the points evenly over the area instead of crowding them at the
    // centre: a draw of 0.25 gives radius 0.5, and that inner circle holds a quarter of the area.
    return Vec2::FromAngle(degrees) * std::sqrt(Random::Game().NextFloat());
}

/// Takes an icon that pops out at `from`, flies to `to` and goes back to its pool.
RushObject& LaunchIcon(Vec2 from, Vec2 to, Counter sizedLike) {
    RushObject& icon = Pools().GetPoolObject<RushObject>();
    Node& node = icon.GetNode();
    // This sizes the picture inside the icon, not the icon's node, so the scale tweens below
    // multiply with it. The top HUD must be loaded by now, as the counter's icon is read directly.
    icon.SyncScale(*CounterIcon(sizedLike));
    // Read before the scale is zeroed, since both scale tweens aim at it. The last one ends on it,
    // so an icon that has finished its flight carries the same scale into its next use.
    const Vec2 restScale = node.Scale();
    node.SetWorldPosition(from);
    node.SetScale(0);
    const Vec2 scattered = from + PointInUnitCircle() * kScatterRadius;
    icon.Sequence()
        .Append(Tweens::MoveWorld(node, scattered, kLegSeconds).SetEase(Ease::OutQuint))
        .Join(Tweens::Scale(node, restScale * kScatterScale, kLegSeconds))
        .Append(Tweens::MoveWorld(node, to, kLegSeconds))
        .Join(Tweens::Scale(node, restScale, kShrinkSeconds).SetEase(Ease::InBack));
    // SetComplete clears the sequence right after this action, so the icon comes back from the
    // pool without old steps.
    icon.SetComplete([&icon] { Pools().ReturnPoolObject(icon); });
    return icon;
}

}  // namespace

void InGameUIController::SettingPooling() {
    Pools().PreLoadPoolObject<RushObject>();
    Pools().PreLoadPoolObject<RushObjectFx>();
    Pools().PreLoadPoolObject<GetGoldEffectObject>();
    Pools().PreLoadPoolObject<SoulEffectObject>();
}

void InGameUIController::ShowRewardUIEffect(Vec2 startPos, TYPE_ITEM typeItem, int index, uint64_t spawnCount) {
    const Handle<Node> destination = Destination(typeItem, index);
    if (!destination) return;
    // The limit is applied in 64 bits, before the cast: a reward of 5,000,000,000 becomes the
    // default count, where casting first would have cut the number to something unrelated.
    SpawnInTurn(static_cast<int>(std::min<uint64_t>(spawnCount, Config::POOLING_DEFAULT_REWARD_COUNT)), [=] {
        // Checked for each icon when its turn comes, so bursts that overlap share the limit. A
        // skipped icon uses up its turn, but later ones of the same burst can still fly once
        // others have landed.
        if (Pools().GetUseCount<RushObject>() > kMostIconsOut) return;
        // The destination's position is read at each launch, so a burst follows a counter or tab
        // that moves meanwhile. Whatever the item, the icon is sized like the one of the money
        // counter.
        LaunchIcon(startPos, destination->WorldPosition(), Counter::Money).DrawInfo(typeItem, index);
    });
}

void InGameUIController::ShowRewardEquipmentUIEffect() {
    // The index only chooses the picture, as equipment goes to the same tab whatever its index.
    ShowRewardUIEffect({}, TYPE_ITEM::EQUIPMENT, Config::ONE, Config::POOLING_EFFECT_COUNT);
}

void InGameUIController::ShowRewardExpUIEffect() {
    RushToCounter(Counter::User, Counter::Money, "common_icon_exp");
}

void InGameUIController::ShowRewardGoldUIEffect() {
    RushToCounter(Counter::Money, Counter::Money, "common_gold");
}

void InGameUIController::ShowRewardFreeCashUIEffect() {
    RushToCounter(Counter::FreeCash, Counter::FreeCash, "common_freecash");
}

void InGameUIController::RushToCounter(Counter counter, Counter sizedLike, const std::string& key) {
    const Node* icon = CounterIcon(counter);
    if (!icon) return;
    // Both end points are fixed here for the whole burst, unlike in ShowRewardUIEffect, which
    // looks up its target for each icon.
    SpawnInTurn(Config::POOLING_DEFAULT_REWARD_COUNT - 1,
                [from = GetNode().WorldPosition(), to = icon->WorldPosition(), sizedLike, key] {
                    LaunchIcon(from, to, sizedLike).DrawInfo(key);
                });
}

void InGameUIController::ShowSoulEffect(const Node& startTransform) {
    HUDMain* hud = GetHUD<HUDMain>();
    const MainCharacter* hero = InGameController::Hero();
    if (!hud || !hero || !hud->IsCurrentLinkGaugeUiOpened() || hero->IsLinkState) return;
    // Souls beyond the limit are dropped, not queued.
    if (Pools().GetUseCount<SoulEffectObject>() >= Config::POOLING_EFFECT_SOUL_COUNT) return;

    SoulEffectObject& soul = Pools().GetPoolObject<SoulEffectObject>();
    // The unit stands in battle coordinates, so its place is converted into the space of the
    // overlay's node, under which the pooled souls live.
    soul.GetNode().SetLocalPosition(UtilityUI::WorldToLocalUIScreenPoint(GetNode(), startTransform.WorldPosition()));

    // It lands somewhere on the filled part of the gauge.
    const Slider& gauge = hud->BarLink();
    const Rect bar = gauge.GetNode().WorldRect();
    // With a bar 200 wide and filled to 0.4, the soul lands between 0.5 and 80 units from the left
    // end, at mid height. The fill is read at launch, so a gauge that changes during the flight
    // does not move the target.
    const Vec2 target{bar.min.x + Random::Game().Range(0.5f, bar.Width() * gauge.GetValue()), bar.Center().y};
    // The landing only plays the gauge's animation; the gauge's value is not changed here.
    Tweens::MoveWorld(soul.GetNode(), target, kSoulSeconds).SetEase(Ease::Linear).OnComplete([&soul, hud] {
        Pools().ReturnPoolObject(soul);
        hud->AnimSoul().SetTrigger(Config::ANIM_GET_SOUL);
    });
}

void InGameUIController::ShowGetGoldEffect(Vec2 startPoint) {
    const MainCharacter* hero = InGameController::Hero();
    if (!hero || Pools().GetUseCount<GetGoldEffectObject>() >= Config::POOLING_EFFECT_GOLD_COUNT) return;
    const Vec2 heroPlace = UtilityUI::WorldToLocalUIScreenPoint(GetNode(), hero->Position());
    // Only the direction is taken from battle coordinates, so their scale does not matter to the
    // overlay. With the hero at (2, 0) and the point at (5, 4), the side is (0.6, 0.8) and the
    // sparkle appears at (60, 80) from the hero.
    const Vec2 side = (startPoint - hero->Position()).Normalized();
    Pools().GetPoolObject<GetGoldEffectObject>().GetNode().SetLocalPosition(heroPlace + side * kSparkleDistance);
}
