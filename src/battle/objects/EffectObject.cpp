/*
 * Keeps one skeleton per skill slot and plays the one that an attack names. ChangeEffect fills the
 * slots from a unit's skills, and StartAnimation shows one slot, hides the others and returns the
 * object to its pool when the animation completes.
 */
#include "battle/objects/EffectObject.h"

#include "battle/units/CharacterBase.h"
#include "engine/animation/Skeleton.h"
#include "framework/sound/SoundPlayer.h"

REGISTER_COMPONENT(EffectObject);

void EffectObject::ChangeEffect(int characterIdx) {
    ReturnToPool();
    const Zun::CharacterData unit = Zun::GetTable<Zun::Character>().GetData(characterIdx);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        // Cleared first, so a slot without a skill or a named effect doesn't keep the previous
        // unit's animation.
        SkeltoneSpine[slot]->SetData(std::shared_ptr<const SkeletonData>());
        const Zun::CharacterSkillData* skill = Zun::GetTable<Zun::CharacterSkill>().Find(unit.GetSkillIdx(slot));
        if (skill && IsNamed(skill->effect)) SkeltoneSpine[slot]->Load(skill->effect + "_SkeletonData");
    }
}

void EffectObject::StartAnimation(const CharacterBase& place, const AttackData& attackData) {
    Skeleton& effect = *SkeltoneSpine[attackData.SkillSlot];
    if (!effect.HasData()) return ReturnToPool();

    PlaceOnField(place.Position());
    Zun::PlaySound(attackData.EffectSound);
    for (Skeleton* each : SkeltoneSpine) each->SetActive(each == &effect);

    // An effect on the target comes from the side that the target faces.
    const bool isOnTarget = attackData.EffectShowType == Config::TYPE_SHOW_EFFECT::SHOW_TARGET;
    // On a target that faces right the effect is flipped; anywhere else it is flipped when the
    // unit faces left.
    effect.SetFlipX(place.Direction == (isOnTarget ? Config::DIRECTION::RIGHT : Config::DIRECTION::LEFT));
    effect.SetSortingLayer(attackData.EffectOrder == 1 ? Config::SORTING_LAYER_CHARACTER_UP
                                                       : Config::SORTING_LAYER_CHARACTER_DOWN);
    effect.OnComplete().Subscribe(ThisUse(), [this](const std::string&) { ReturnToPool(); });
    effect.Play(attackData.EffectAnim);
}
