// CharacterBase: its skeleton and animations, and the layout of its visual part.

#include <algorithm>

#include "battle/controller/InGameController.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/DamageObject.h"
#include "battle/objects/EffectObject.h"
#include "battle/objects/UnitBar.h"
#include "battle/units/CharacterBase.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameRoot.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/sound/SoundPlayer.h"
#include "player/store/DeviceRecords.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_CHARACTER_PART;
using Config::TYPE_STATE;

namespace {

/// How much smaller than its picture a unit's body is.
constexpr Vec2 kOutline{5, 5};

// Heights above the head.
constexpr float kAllyBarGap = 5;
// Enemy gap used by ShowInfoState: a body 60 high puts the bar at 72.
constexpr float kEnemyBarGap = 12;
// Added to a height that the caller passes to ShowInfoState in place of the unit's own.
constexpr float kStandInBarGap = 15;
// Added in SettingCharacterObject to a head height that is capped at kHighestNumberBase.
constexpr float kAllyNumberGap = 20;
constexpr float kEnemyNumberGap = 40;
/// A boss's numbers show on its body, for above its head they would be under the HUD.
constexpr float kHighestNumberBase = 64;

// The position of a name in STR_STATE is taken as the enum's value, so the table must list its
// names in the order of the enumerators. PlayState uses the same table the other way round. A name
// that is not in it gives NONE.
TYPE_STATE StateOf(const std::string& animation) {
    const auto found = std::find(Config::STR_STATE.begin(), Config::STR_STATE.end(), animation);
    return found == Config::STR_STATE.end() ? TYPE_STATE::NONE
                                            : static_cast<TYPE_STATE>(found - Config::STR_STATE.begin());
}

// States missing here play once. NONE is among them, so an animation with an unknown name also
// counts as one that ends.
bool IsLooping(TYPE_STATE state) {
    using enum TYPE_STATE;
    return state == IDLE || state == RUN || state == IDLE_1 || state == IDLE_2;
}

// Read anew on each call, so a changed option holds from the next number or effect on.
bool AreEffectsOn() {
    return UserData<DeviceRecords>().OptionData.OptionEffect.Get();
}

}  // namespace

// The current state is replayed before onLoaded runs. A callback that asks for that same state
// therefore changes nothing, while one that asks for another starts the new animation over the
// replayed one.
void CharacterBase::LoadSkeleton(Action onLoaded) {
    ObjCharacter->Spine->Load(fmt::format("{}_SkeletonData", Idx), [this, onLoaded = std::move(onLoaded)] {
        // New data comes at rest, whatever state the unit is in.
        if (TypeState != TYPE_STATE::NONE) PlayState();
        onLoaded();
    });
}

// Without skeleton data the request is dropped and not remembered: TypeState keeps its old value.
// That is logged only once IsSkeletonAnimState is set, since before that a skeleton may still be
// loading.
void CharacterBase::AnimationState(TYPE_STATE state) {
    if (!ObjCharacter->Spine->HasData()) {
        if (IsSkeletonAnimState) Log::Error("CharacterObject.Spine.AnimationState == null {}", Idx);
        return;
    }
    // The new state is stored before PlayState reads it. Asking for the state the unit is already
    // in does not restart its animation, so a unit must leave ATTACK before it can strike again.
    if (std::exchange(TypeState, state) != state) PlayState();
}

// Only the animation shown varies here. TypeState stays ATTACK, so IsBusy still holds, but events
// carry the name of the variant, and OnHitEvent then receives ATTACK_1 or ATTACK_2.
void CharacterBase::PlayState() {
    TYPE_STATE shown = TypeState;
    if (Idx == Config::MAIN_CHARACTER_IDX && shown == TYPE_STATE::ATTACK)
        shown = Zun::Utility::RandomBool() ? TYPE_STATE::ATTACK_1 : TYPE_STATE::ATTACK_2;
    ObjCharacter->Spine->Play(Config::STR_STATE.at(Config::ToInt(shown)), IsLooping(shown));
}

// The state handed to OnHitEvent comes from the animation that raised the event and not from
// TypeState, which may have moved on by then.
void CharacterBase::AnimationStateOnEvent(const std::string& animation, const SkeletonEvent& event) {
    if (event.name == Config::EVENT_SOUND) Zun::PlaySound(event.text);
    if (event.name == Config::EVENT_HIT) OnHitEvent(StateOf(animation));
}

// Relies on SKILL_1 to SKILL_3 standing next to each other in the enum, with no other state
// between them.
bool CharacterBase::IsSkillState(TYPE_STATE state) {
    return state >= TYPE_STATE::SKILL_1 && state <= TYPE_STATE::SKILL_3;
}

// Tells which animations are followed by a return to idle when they end. Death is left out so that
// a dead unit stays down.
bool CharacterBase::IsActionAnimation(const std::string& animation) {
    const TYPE_STATE state = StateOf(animation);
    return !IsLooping(state) && state != TYPE_STATE::DEATH;
}

// Does nothing until the skeleton has its data, so a skin has to be set after loading, as the load
// callback of EnemyCharacter does.
void CharacterBase::ChangeSkin(Skeleton& skeleton, std::string_view skin) {
    if (skeleton.HasData()) skeleton.SetSkin(skin);
}

// Goes through the virtual overload, so that a subclass's additions, such as the shield effect of
// EnemyCharacter, follow the skin.
void CharacterBase::ChangeSkin(std::string_view skin) {
    ChangeSkin(*ObjCharacter->Spine, skin);
}

void CharacterBase::ShakeCamera() const {
    InGameController::Instance().DoCameraShakeIfAlly(TypeUnit);
}

// Needs a loaded skeleton, because the size of the body is measured from its bounds. Call it
// before ShowCharacter, which places the bars by CharacterSize.
void CharacterBase::SettingCharacterObject() {
    CharacterObject& visual = *ObjCharacter;
    // At scale 1, a picture of 50 by 70 gives a body of 45 by 65.
    CharacterSize = visual.Spine->Bounds().Size() * visual.Spine->GetNode().Scale() - kOutline;
    visual.FitTo(CharacterSize);
    // A link part starts hidden, and the layout of numbers and bars below is skipped for it.
    if (TypeCharacterPart == TYPE_CHARACTER_PART::LINK) return HideCharacter();

    // The cap matters for tall units: an enemy 90 high shows its numbers at 64 + 40 = 104, one 50
    // high at 50 + 40 = 90.
    const float headHeight = std::min(CharacterSize.y, kHighestNumberBase);
    visual.ObjTextDamage->SetLocalPosition({0, headHeight + (IsAlly() ? kAllyNumberGap : kEnemyNumberGap)});
    // Allies use the main HP bar alone. The shield bar, the small HP bar and the attribute badge
    // below are set up for enemies.
    if (IsAlly()) return visual.ObjMainHpBar->Reset();

    visual.ObjShieldBar->Reset();
    visual.ObjShieldBar->SetActive(IsShield);
    visual.ObjHpBar->Reset();
    visual.SpAttribute->SetSprite(
        UtilityUI::BattleViewImg(fmt::format("battle_attribute_{}", CharacterData.attr_type)));
}

// Reads CharacterData and SkillDatas, so both must be filled first. Reserving here, by what the
// unit can do, spares creating objects in the middle of a fight.
void CharacterBase::SettingPoolingObject() {
    CharacterObject& visual = *ObjCharacter;
    // A skill idx of 0 marks an empty slot, see SettingCharacterRow.
    const bool hasSkill =
        std::any_of(SkillDatas.begin(), SkillDatas.end(), [](const auto& row) { return row.idx != 0; });
    const bool isEnemy = TypeUnit == Config::TYPE_UNIT::ENEMY;
    const bool takesHits =
        TypeCharacterPart == TYPE_CHARACTER_PART::MAIN || TypeCharacterPart == TYPE_CHARACTER_PART::ARENA;

    if (hasSkill || IsNamed(CharacterData.atk_projectile))
        visual.ProjectilePool->Reserve(Config::POOLING_PROJECTILE_COUNT);
    if (takesHits) visual.DamagePool->Reserve(Config::POOLING_DAMAGE_COUNT);
    if (isEnemy) visual.DropItemPool->Reserve(Config::POOLING_DROP_COUNT);
    PrefetchStrikeSounds();
    // A hero may open its first skill in the middle of a battle.
    if (!hasSkill && !IsHero()) return;
    // An enemy gets by with a single effect object, while other units reserve the full count.
    visual.EffectPool->Reserve(isEnemy ? 1 : Config::POOLING_EFFECT_COUNT);
    for (const auto& effect : visual.EffectPool->All()) static_cast<EffectObject&>(*effect).ChangeEffect(Idx);
}

/// A sound is decoded off the game's thread ahead of its first strike, which would otherwise wait a millisecond or two.
void CharacterBase::PrefetchStrikeSounds() const {
    if (IsNamed(CharacterData.sound)) Zun::PrefetchSound(CharacterData.sound);
    for (const auto& skill : SkillDatas) {
        if (skill.idx == 0) continue;
        if (IsNamed(skill.projectile_sound)) Zun::PrefetchSound(skill.projectile_sound);
        if (IsNamed(skill.effect_sound)) Zun::PrefetchSound(skill.effect_sound);
    }
}

// Decides visibility from part, side and kind. A boss is neither a monster nor a fighter here, so
// it gets none of the small bars; the HUD shows its health.
void CharacterBase::ShowCharacter() {
    CharacterObject& visual = *ObjCharacter;
    const bool isFighter = TypeCharacterPart == TYPE_CHARACTER_PART::ARENA;
    const bool isMonster =
        !IsAlly() && TypeCharacterPart == TYPE_CHARACTER_PART::MAIN && TypeCharacter == Config::TYPE_CHARACTER::NORMAL;

    visual.Spine->SetActive(true);
    visual.SpShadow->SetActive(true);
    visual.ObjMainHpBar->SetActive(IsHero());
    visual.ObjHpBar->SetActive(isMonster || (isFighter && !IsAlly()));
    visual.ObjShieldBar->SetActive(isMonster && IsShield);
    visual.SpAttribute->SetActive(isMonster);
    // A monster's bars appear with its first wound.
    ShowInfoState(IsHero() || isFighter);
    // Arena fighters stay silent, even when they are heroes.
    if (IsHero() && !isFighter) ShowDialogue();
}

void CharacterBase::HideCharacter() {
    ObjCharacter->Spine->SetActive(false);
    ObjCharacter->SpShadow->SetActive(false);
    ObjCharacter->HideDialogue();
    ShowInfoState(false);
}

// A zero pos selects the unit's own height: an ally 60 high has its bars at 65. With a pos only y
// counts, so a y of 60 gives 75.
void CharacterBase::ShowInfoState(bool isShow, Vec2 pos) {
    ObjCharacter->ObjInfoState->SetActive(isShow);
    if (!isShow) return;
    const float ownHeight = CharacterSize.y + (IsAlly() ? kAllyBarGap : kEnemyBarGap);
    ObjCharacter->ObjInfoState->SetLocalPosition({0, pos == Vec2{} ? ownHeight : pos.y + kStandInBarGap});
}

// The highest order among the unit's lines is found first, and 0 means it has none. Orders must
// run from 1 without gaps, because each value up to the highest is looked up.
void CharacterBase::ShowDialogue() {
    const auto& lines = Zun::GetTable<Zun::TalkingText>();
    int lastOrder = 0;
    for (const auto& line : lines.DataList()) {
        if (line.type == Idx) lastOrder = std::max(lastOrder, line.order);
    }
    if (lastOrder == 0) return;

    int& order = UserData<DeviceRecords>().PlayUserData.UserTalkingOrder[Idx];
    // The reference writes into the user's records, so the next appearance carries on from here.
    // With three lines the order goes 1, 2, 3 and back to 1. A stored order beyond the last line
    // also returns to 1.
    order = order < lastOrder ? order + 1 : 1;
    ObjCharacter->ShowDialogue(lines.GetData({Idx, order}).language_key);
}

void CharacterBase::ShowDamage(uint64_t damage, const AttackData& attackData, int timing) {
    if (!AreEffectsOn()) return;
    // When the pool has nothing to give, the number is simply left out; the damage itself is dealt
    // elsewhere.
    if (auto* number = ObjCharacter->DamagePool->Take<DamageObject>())
        number->PlayDamageObject(damage, attackData, timing);
}

// Basic attacks and attacks without a named animation show no effect. The object comes from this
// unit's pool, while effectCharacter is passed on to the animation.
void CharacterBase::ShowEffect(const CharacterBase& effectCharacter, const AttackData& attackData) {
    if (!AreEffectsOn() || attackData.SkillSlot == AttackData::kBasicAttack || !IsNamed(attackData.EffectAnim)) return;
    if (auto* effect = ObjCharacter->EffectPool->Take<EffectObject>())
        effect->StartAnimation(effectCharacter, attackData);
}
