// CharacterBase: who a strike hits, in which order and for how much.

#include <limits>

#include "battle/controller/InGameController.h"
#include "battle/formulas/AttackArea.h"
#include "battle/formulas/Damage.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/ProjectileObject.h"
#include "battle/units/MainCharacter.h"
#include "framework/Utility.h"
#include "framework/sound/SoundPlayer.h"

using Config::TYPE_SHOW_EFFECT;
using Zun::Utility::CheckRate;

namespace {

/// Two units that always counter would otherwise trade one blow for ever.
constexpr int kMaxCounterDepth = 3;

/// Rolls one hit, leaving the outcomes in `attack`.
uint64_t Damage(const CharacterBase& attacker, const CharacterBase& target, AttackData& attack) {
    const MasterData& stats = attacker.CharacterMasterData;
    const int element = attacker.CharacterData.attr_type;
    attack.IsCritical = CheckRate(stats.CrtProb);
    // An attacker whose element is 0 has none, so the two elements are not compared.
    attack.TypeAttribute = element == 0 ? Config::TYPE_ATTRIBUTE::NONE
                                        : BattleRelated::StrongAttribute(element, target.CharacterData.attr_type);
    attack.IsDouble = CheckRate(stats.DoubleProb);
    attack.IsSplash = CheckRate(stats.SplashProb);
    // Comes after the rolls, because the formula is given their outcomes in `attack`.
    return BattleRelated::HitDamage(stats, attacker.CharacterData, target.CharacterData, attack);
}

/// The target, then the other living foes in the attack's area. Empty for an attack without a range.
std::vector<CharacterBase*> TargetList(const CharacterBase& sender, CharacterBase& target, const AttackData& attack) {
    if (attack.Range == 0) return {};
    // The target goes in without the area test or a check for death, so whoever walks the list has
    // to skip the dead.
    std::vector<CharacterBase*> struck{&target};
    for (CharacterBase* foe : sender.Foes()) {
        if (foe != &target && !foe->IsDead() &&
            BattleRelated::IsInAttackArea(attack, sender.Position(), target.Position(), foe->Position()))
            struck.push_back(foe);
    }
    return struck;
}

/// A projectile is never refused.
ProjectileObject& GetProjectileObject(const CharacterBase& unit) {
    BattleObjectPool& pool = *unit.ObjCharacter->ProjectilePool;
    // With the limit at the largest int the pool can grow whenever it is empty, which the
    // dereference of Take below relies on.
    pool.GrowWhenEmpty(std::numeric_limits<int>::max());
    return *pool.Take<ProjectileObject>();
}

}  // namespace

void CharacterBase::SendAttack(Config::TYPE_STATE stateAttack) {
    // The handle reads as null when the target has been dressed as another unit since it was aimed
    // at; the strike is then dropped.
    if (!TargetCharacter) return;
    CharacterBase& target = *TargetCharacter;
    const bool isSkill = IsSkillState(stateAttack);

    AttackData attack;
    if (isSkill) {
        // The skill states must be numbered in a row: SKILL_3 lies two past SKILL_1 and so gives
        // slot 2.
        const int slot = Config::ToInt(stateAttack) - Config::ToInt(Config::TYPE_STATE::SKILL_1);
        attack.SetInfo(slot, SkillDatas[slot]);
    } else {
        attack.SetInfo(CharacterData);
    }
    // This roll counts for a basic attack only. A skill rolls again for each foe it strikes and
    // overwrites these outcomes.
    const uint64_t damage = Damage(*this, target, attack);
    // Gathered before the first blow lands, since a kill can change the list behind Foes while
    // this copy stays as it is.
    const std::vector<CharacterBase*> area = TargetList(*this, target, attack);
    const bool showsOnSelf = attack.EffectShowType == TYPE_SHOW_EFFECT::SHOW_IS;

    if (attack.TypeAttack == Config::TYPE_ATTACK::SHORT) {
        Zun::PlaySound(attack.AttackSound);
        if (showsOnSelf) ShowEffect(*this, attack);
        isSkill ? SweepInMelee(area, attack) : StrikeInMelee(target, damage, attack);
    } else if (IsNamed(attack.ProjectileName)) {
        if (showsOnSelf) ShowEffect(*this, attack);
        isSkill ? ShootVolley(area, attack) : Shoot(target, damage, attack);
    }
    TargetCharacter = nullptr;
}

void CharacterBase::StrikeInMelee(CharacterBase& target, uint64_t damage, AttackData& attack) {
    Hit(target, damage, attack, 0);
    // The second blow repeats the damage and the critical outcome of the first instead of rolling
    // again, and is left out when the first one killed.
    if (attack.IsDouble && !target.IsDead()) Hit(target, damage, attack, 1);
    if (attack.IsSplash) Splash(target, attack, [&](CharacterBase& foe) { return Damage(*this, foe, attack); });
}

void CharacterBase::SweepInMelee(const std::vector<CharacterBase*>& area, AttackData& attack) {
    bool effectIsDue = attack.EffectShowType == TYPE_SHOW_EFFECT::SHOW_TARGET;
    for (int repetition = 0; repetition < attack.AtkCount; ++repetition) {
        for (CharacterBase* foe : area) {
            // Asked in every repetition, as an earlier one may have killed this foe. With three
            // repetitions, a foe that dies in the first takes no part in the other two.
            if (foe->IsDead()) continue;
            const uint64_t damage = Damage(*this, *foe, attack);
            Hit(*foe, damage, attack, repetition);
            // The exchange clears the flag as it reads it, so the effect plays once per skill, on
            // the first foe struck, and not once per repetition.
            if (std::exchange(effectIsDue, false)) ShowEffect(*foe, attack);
        }
    }
}

void CharacterBase::Shoot(CharacterBase& target, uint64_t damage, AttackData& attack) {
    GetProjectileObject(*this).SendProjectile(*this, target, damage, attack, 0);
    if (!attack.IsDouble || target.IsDead()) return;
    // Reset between the two shots, so that the second does not bring the effect along again; its
    // damage is the same.
    attack.InitEffectInfo();
    GetProjectileObject(*this).SendProjectile(*this, target, damage, attack, 0);
}

// Only the first projectile carries the skill's damage, effect and sounds.
void CharacterBase::ShootVolley(const std::vector<CharacterBase*>& area, AttackData& attack) {
    for (int repetition = 0; repetition < attack.AtkCount; ++repetition) {
        for (CharacterBase* foe : area) {
            if (foe->IsDead()) continue;
            const uint64_t damage = Damage(*this, *foe, attack);
            // Has to follow Damage, which rolls double and splash anew for each foe and would undo
            // an earlier reset.
            attack.InitSkillSplashDouble();
            GetProjectileObject(*this).SendProjectile(*this, *foe, damage, attack, repetition);
            attack.InitEffectInfo();
        }
    }
}

void CharacterBase::Splash(const CharacterBase& centre, const AttackData& attackData,
                           const std::function<uint64_t(CharacterBase&)>& damageTo) {
    // A kill shortens the list under the walk, which spares the foe that moves up into its place.
    const std::vector<CharacterBase*>& foes = Foes();
    // The count taken at the start leaves out foes that join during the walk, and the live size
    // stops it when the list shrinks: with five foes and one kill, it ends after index 3.
    for (size_t index = 0, count = foes.size(); index < count && index < foes.size(); ++index) {
        CharacterBase& foe = *foes[index];
        if (foe.IsDead() || centre.DistanceTo(foe) > static_cast<float>(SplashRange)) continue;
        // Called before Hit for its side effect too: the roll from StrikeInMelee writes into the
        // very attack that `attackData` refers to, so each foe is hit with its own critical
        // outcome.
        const uint64_t damage = damageTo(foe);
        Hit(foe, damage, attackData, 0);
    }
}

void CharacterBase::Hit(CharacterBase& target, uint64_t damage, const AttackData& attackData, int timing) {
    target.ReceiveAttack(*this, damage, attackData, timing);
    // Runs after a killing blow as well. AddBuff then ignores the dead target, but the attacker's
    // side can still be healed.
    SpecialBuff(target);
}

void CharacterBase::SpecialBuff(CharacterBase& targetCharacter) {
    const MasterData& stats = CharacterMasterData;
    if (CheckRate(stats.HpHealingDecrementProb)) {
        targetCharacter.AddBuff({Config::TYPE_BUFF::TARGET_HP_HEALING_PROB_PER_DECREMENT, stats.HpHealingDecrement,
                                 stats.HpHealingDecrementTime, true});
    }

    // Both the chance and the amount are those of the unit that is healed, so a link hero's hit
    // heals the hero by the hero's own stats.
    CharacterBase* healed = HealedByHits();
    if (healed && !healed->IsDead() && CheckRate(healed->CharacterMasterData.HpAtkHealingProb))
        healed->HealingPercent(healed->CharacterMasterData.HpAtkHealingValue);
}

CharacterBase* CharacterBase::HealedByHits() {
    using Part = Config::TYPE_CHARACTER_PART;
    if (TypeCharacterPart == Part::LINK) return InGameController::Hero();
    // Other kinds of unit get null, and their hits heal nobody.
    return TypeCharacterPart == Part::MAIN || TypeCharacterPart == Part::ARENA ? this : nullptr;
}

bool CharacterBase::TryCounter(CharacterBase& attacker, uint64_t damage, AttackData& attackData) {
    // The depth is kept per unit. If two units always answer each other, each can have three
    // counters open, so one blow leads to at most six before the next is refused.
    if (counterDepth_ >= kMaxCounterDepth || !CheckRate(CharacterMasterData.CounterProb)) return false;
    const uint64_t counter = BattleRelated::CounterDamage(damage, CharacterMasterData.CounterDmg, attackData.IsCritical,
                                                          attacker.StatData.CrtDmg);
    // Set on the caller's own attack data, so the mark is still there after this returns.
    attackData.IsCounter = true;
    ++counterDepth_;
    Guarded([&] { attacker.ReceiveAttack(*this, counter, attackData, 0); });
    // Must match the increment above: a count left at the limit would refuse every later counter
    // of this unit.
    --counterDepth_;
    return true;
}
