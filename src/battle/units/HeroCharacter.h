#pragma once

#include "battle/units/CharacterBase.h"
#include "engine/tween/Tween.h"

class LinkHero;

/// What the main hero and the arena fighters share: they fight on their own with a build's buffs, and hand the field
/// to their link heroes when the link gauge is full.
///
/// A burst opens with a short pause, then each filled slot takes one turn in order, and the hero comes back.
class HeroCharacter : public CharacterBase {
public:
    static constexpr int kLinkSlotCount = Config::ToInt(Config::LINK_SLOT::END);

    /// Walking into the portal.
    bool IsForceMove = false;
    /// The gauge is full: a burst starts when the current blow ends.
    bool LinkAble = false;
    /// A burst is running.
    bool IsLinkState = false;
    /// The opening of a burst, in which the hero neither acts nor takes damage.
    bool IsCharacterLinkPause = false;
    /// The slot whose turn it is.
    int LinkOrder = 0;

    void ResetCharacter() override;
    /// Readies the hero for a battle that is being set up.
    virtual void SyncData();
    /// Plays the entrance.
    virtual void ShowAnimation();
    void ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) override;
    void CharacterDeath() override;

    /// Rebuilds every source of buffs, without syncing. The link heroes have to give theirs again.
    void SettingBuff();
    void SettingArousalPassives(bool callSyncMethod);
    /// Starts or stops counting a link hero's skill buffs, or counts them again at their present levels.
    void LinkBuffState(bool isAdd, LinkHero& giver);

    /// Empties the gauge and forgets any burst. `linkCount` steps fill it from now on; 0 keeps the number.
    void SettingLinkCount(int linkCount);
    /// One step of the gauge.
    void UpdateLinkCount();
    /// Ends a burst at whatever point it has reached.
    void LinkStop();
    /// Moves `LinkOrder` to the first slot from `slot` on whose hero has a skill to cast. Null when there is none.
    LinkHero* SeekLinkHero(int slot);
    /// The field is the hero's again: empties the gauge and restores the HUD and the foes.
    void FinishBurst();

protected:
    /// Everything of `Create` that follows the unit's identity.
    void SetUp();
    void SettingCharacterSpine() override;
    /// Half a second after the skeleton has loaded.
    virtual void OnReady() {}
    /// Wears the mounted weapon.
    void WearWeapon();
    virtual int MountedEquipment(Config::TYPE_EQUIPMENT type) const = 0;

    /// The battle runs, the skeleton is ready and no burst has the field.
    bool CanAct() const;
    /// False when the hero is occupied, or idles for want of a foe.
    bool FindTarget();

    /// What the hero really loses to a hit.
    virtual uint64_t DamageTaken(uint64_t damage) const;
    virtual void OnCountered(CharacterBase&) {}
    virtual bool ShowsDamageNumbers() const = 0;
    /// After a hit has changed its hit points.
    virtual void OnHurt() {}

    static int SkillOpenLevel(int slot);
    void SettingEquipBuffs();
    void SettingSkillBuffs();
    void SettingAdvancementBuffs();
    void SettingSoulBuffs();
    void AddSkillBuff(int slot);
    /// Refills a source with `rebuild` and syncs the stats of every kind whose sum it changed.
    void RefreshBuffs(BUFFDATA_TYPE source, const Action& rebuild);
    void SyncLinkHeroes();

    /// Null for an empty slot.
    virtual LinkHero* LinkHeroAt(int slot) const = 0;
    /// The foes' shields show as disabled for the length of a burst.
    virtual void ShowFoeShields(bool) {}

    /// The dash or the walk that is moving the hero.
    Tween motion_;

private:
    void OnCreate() override;
    void AnimationStateOnComplete(const std::string& animation) override;
    void OnHitEvent(Config::TYPE_STATE state) override;
    void ShowNormalEffectObject();
    void DashAndStrike();

    void SettingSkill();
    void SettingPassiveBuffs();
    void SettingLinkBuffs();
    void AddArousalPassive(int heroIdx, int skillIdx, int propIdx);
    void AddStandingBuff(BUFFDATA_TYPE source, int buff, float value);

    bool HasLinkHero() const;
    Routine PlayLinkCharacter();
    void EffectAnimationStateOnComplete();
    void PublishGauge(float share) const;

    int _originalLinkCount = 0;
    int _linkCount = 0;
    Subscription opening_;
    std::vector<Handle<LinkHero>> buffGivers_;
};
