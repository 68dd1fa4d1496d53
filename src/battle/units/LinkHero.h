#pragma once

#include "battle/units/CharacterBase.h"

class HeroCharacter;

/// A card in one of a hero's link slots. It lends that hero its skills' buffs, and waits unseen for its turn in a
/// burst: it appears in the place of whoever held the field, walks into range, casts one skill and hands over.
class LinkHero : public CharacterBase {
public:
    /// Walking into range of its target.
    bool IsForceMove = false;
    /// Which of its skills it casts. A hero without one sits bursts out.
    int LinkSkillSlot = -1;
    /// The hero it serves.
    HeroCharacter* LinkMainCharacter = nullptr;

    void CreateLink(int idx, int skillSlot, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                    Config::TYPE_CHARACTER typeCharacter);
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter) override;

    /// Gives its skills' buffs to its hero, or takes them back.
    void SettingBuff(bool isMount);
    /// Those buffs, at the card's present skill levels.
    std::vector<BuffState> SkillBuffs() const;
    /// Always copies its hero's stats, then works out its own skill damage and speed.
    void SyncMasterData(bool isAll, Config::TYPE_BUFF buff = Config::TYPE_BUFF::NONE) override;
    PlayerBuild& Build() const override;

    bool CanTakeTurn() const;
    bool IsOnField() const;
    /// The first turn of a burst.
    void LinkStart();
    /// Ends the burst and gives the field back to the hero.
    void LinkEnd();
    /// Leaves the field at once, without a show.
    void Dismiss();

protected:
    /// The hero that a link hero of `side` serves.
    virtual HeroCharacter* FindHero(Config::TYPE_UNIT side) const = 0;

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void SettingCharacterSpine() override;
    void AnimationStateOnComplete(const std::string& animation) override;
    void EffectAnimationStateOnComplete(const std::string& animation);
    void OnHitEvent(Config::TYPE_STATE state) override;

    /// Takes over from the unit that held the field.
    void LinkNext(CharacterBase& before);
    void LinkAction();
    void ShowLinkCharacter(CharacterBase& show, CharacterBase& hide, bool isEnd);
    void LinkAttackTarget();
    CharacterBase* ChooseTarget() const;
    void Walk();
    /// Takes a living foe in range, if there is one. False when nobody is left to fight.
    bool ReplaceDeadTarget();
    void LinkAttack();
    void StopWalking();
    float SkillReach() const;
};
