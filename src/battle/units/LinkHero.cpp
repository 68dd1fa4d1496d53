/*
 * Plays a link hero's turn in a burst and lends its skills' buffs to the hero it serves. A turn
 * runs from `LinkNext` through choosing a target and, if needed, walking to it, to a single skill.
 * When the skill's animation ends, the serving hero's `LinkOrder` moves to the next ready slot and
 * an effect plays; the end of that effect starts the next turn. With nobody left to follow, or no
 * target, `LinkEnd` returns the field to the hero. Build and stats come from `LinkMainCharacter`,
 * which must therefore be set before either is used.
 */
#include "battle/units/LinkHero.h"

#include "battle/formulas/BattleRelated.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/HeroCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/animation/Skeleton.h"
#include "player/records/PlayerBuild.h"

using Config::TYPE_STATE;

void LinkHero::OnCreate() {
    CharacterBase::OnCreate();
    ObjCharacter->SpineLinkEffect->OnComplete().Subscribe(
        this, [this](const std::string& animation) { EffectAnimationStateOnComplete(animation); });
}

void LinkHero::CreateLink(int idx, int skillSlot, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                          Config::TYPE_CHARACTER typeCharacter) {
    // Set ahead of `Create`, so that the choice is in place from the start.
    LinkSkillSlot = skillSlot;
    Create(idx, typeUnit, typePart, typeCharacter);
}

void LinkHero::Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                      Config::TYPE_CHARACTER typeCharacter) {
    CharacterBase::Create(idx, typeUnit, typePart, typeCharacter);
    // Needed this early: the buffs and the sync below both go through this pointer.
    LinkMainCharacter = FindHero(typeUnit);
    if (!LinkMainCharacter) Fail("The link hero {} has no hero to serve", idx);
    // Out of sight before the skeleton is asked for, as it only appears on its turn.
    Dismiss();
    SettingCharacterStat();
    SettingBuff(true);
    // Follows the buffs, so that the stats copied from the hero already include what this card
    // lends.
    SyncMasterData(true);
    SettingPoolingObject();
    SettingCharacterSpine();
}

void LinkHero::SettingCharacterSpine() {
    // Until the skeleton has loaded, `CanTakeTurn` says no and a burst passes this slot by.
    IsSkeletonAnimState = false;
    LoadSkeleton([this] {
        ChangeSkin(Config::SPINE_SKIN_BASIC);
        SettingCharacterObject();
        IsSkeletonAnimState = true;
    });
}

// The hero's build, so card levels are those of whichever side it serves.
PlayerBuild& LinkHero::Build() const {
    return LinkMainCharacter->Build();
}

void LinkHero::SettingBuff(bool isMount) {
    LinkMainCharacter->LinkBuffState(isMount, *this);
}

std::vector<BuffState> LinkHero::SkillBuffs() const {
    const auto card = Build().GetUserCard(Idx);
    std::vector<BuffState> buffs;
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        const Zun::CharacterSkillData& skill = SkillDatas[slot];
        // A skill without a buff, such as one whose row was never filled, is left out.
        if (skill.buff_id == 0) continue;
        buffs.push_back({static_cast<Config::TYPE_BUFF>(skill.buff_id),
                         BattleRelated::SkillBuff(skill, card->GetSkillLevel(slot))});
    }
    return buffs;
}

void LinkHero::SyncMasterData(bool, Config::TYPE_BUFF) {
    CharacterMasterData = {};
    // Copies what the hero holds at this moment, so the hero has to be synced first.
    CharacterMasterData.DataCopy(LinkMainCharacter->CharacterMasterData);
    CharacterBase::SyncMasterData(false, Config::TYPE_BUFF::ALL_SKILL_DMG_PER_INCREMENT);
    CharacterBase::SyncMasterData(false, Config::TYPE_BUFF::MOVE_SPEED_INCREMENT);
}

bool LinkHero::CanTakeTurn() const {
    return IsSkeletonAnimState && LinkSkillSlot >= 0 && LinkSkillSlot < Config::SKILL_COUNT;
}

bool LinkHero::IsOnField() const {
    return ObjCharacter->Spine->ActiveSelf();
}

float LinkHero::SkillReach() const {
    // `at` throws for an index out of range; turns are only given after `CanTakeTurn` has checked
    // it.
    return static_cast<float>(SkillDatas.at(LinkSkillSlot).range);
}

void LinkHero::LinkStart() {
    if (!IsForceMove) LinkNext(*LinkMainCharacter);
}

// The unit must take over its predecessor's position before it looks for a target, since the
// distances are measured from there.
void LinkHero::LinkNext(CharacterBase& before) {
    LinkAction();
    ShowLinkCharacter(*this, before, false);
    LinkAttackTarget();
}

void LinkHero::LinkAction() {
    if (IsAlly()) UnitScreens::AnnounceLinkHero(Idx);
    ObjCharacter->ShowLinkBadge();
    AnimationState(TYPE_STATE::IDLE);
}

void LinkHero::ShowLinkCharacter(CharacterBase& show, CharacterBase& hide, bool isEnd) {
    hide.HideCharacter();
    show.ShowCharacter();
    LinkMainCharacter->ShowInfoState(true, isEnd ? Vec2{} : CharacterSize);
    show.SetPosition(hide.Position());
}

void LinkHero::LinkAttackTarget() {
    CharacterBase* target = ChooseTarget();
    // With no living foe the burst ends here, and later slots get no turn.
    if (!target) return LinkEnd();
    Aim(*target);
    if (TargetDistant < SkillReach()) return LinkAttack();
    AnimationState(TYPE_STATE::RUN);
    // From now on `FixedUpdate` does the walking, and `Walk` casts on arrival.
    IsForceMove = true;
}

// The hero's own target, else the nearest foe in range, else the last foe that is no farther than the first.
CharacterBase* LinkHero::ChooseTarget() const {
    if (CharacterBase* shared = LinkMainCharacter->TargetCharacter.Get(); shared && !shared->IsDead()) return shared;

    CharacterBase* inRange = nullptr;
    CharacterBase* beyond = nullptr;
    float reach = SkillReach();
    float firstDistance = 0;
    for (CharacterBase* foe : Foes()) {
        if (foe->IsDead()) continue;
        const float distance = DistanceTo(*foe);
        // `reach` shrinks to the nearest foe so far. With a reach of 5 and foes at 4, 3 and 6 it
        // falls to 4, then 3, and the second foe is chosen.
        if (distance < reach) {
            inRange = foe;
            reach = distance;
        } else {
            if (!beyond) firstDistance = distance;
            // Matters only when nobody is in range. With a reach of 5 and foes at 9, 7, 12 and 8,
            // the first sets the limit of 9, and the one at 8 is the last within it.
            if (distance <= firstDistance) beyond = foe;
        }
    }
    return inRange ? inRange : beyond;
}

void LinkHero::FixedUpdate() {
    if (IsForceMove && !IsBattlePaused()) Walk();
    CoolTime();
}

void LinkHero::Walk() {
    // The unit it was walking to has been dressed as another.
    if (!TargetCharacter) return LinkAttackTarget();

    // Measured before a dead target is replaced, so it speaks of the old one. If that was out of
    // reach, the new target's distance is first judged in the next step.
    const bool hasArrived = DistanceTo(*TargetCharacter) <= SkillReach();
    if (TargetCharacter->IsDead() && !ReplaceDeadTarget()) return LinkEnd();
    if (hasArrived) return LinkAttack();

    // The hidden hero comes along, for the camera follows it and the foes go for it.
    const Vec2 goal = TargetCharacter->Position();
    const float step = MoveSpeed * Time::Delta();
    SetPosition(MoveTowards(Position(), goal, step));
    LinkMainCharacter->SetPosition(MoveTowards(Position(), goal, step));
}

bool LinkHero::ReplaceDeadTarget() {
    const std::vector<CharacterBase*>& foes = Foes();
    if (foes.empty() || (foes.size() == 1 && foes.front()->IsDead())) return false;
    for (CharacterBase* foe : foes) {
        // The loop does not stop at a match, so the last living foe in range is the one aimed at.
        // If none is in range, the target stays as it was.
        if (!foe->IsDead() && DistanceTo(*foe) <= SkillReach()) Aim(*foe);
    }
    return true;
}

void LinkHero::LinkAttack() {
    // Ends the walk, or the next fixed step would start the attack over.
    IsForceMove = false;
    AnimationState(TypeStateSkill.at(LinkSkillSlot));
    SkillCoolTime.at(LinkSkillSlot) = 0;
}

void LinkHero::OnHitEvent(TYPE_STATE state) {
    if (!IsSkillState(state)) return;
    ShakeCamera();
    SendAttack(state);
}

void LinkHero::AnimationStateOnComplete(const std::string& animation) {
    // When the hero has died, its own `LinkStop` ends the burst, so nothing is handed over here.
    if (!IsActionAnimation(animation) || LinkMainCharacter->IsDead()) return;
    AnimationState(TYPE_STATE::IDLE);
    // This search already moves `LinkOrder` on to the next hero, although the turn only changes
    // once the effect has ended.
    if (LinkMainCharacter->SeekLinkHero(LinkMainCharacter->LinkOrder + 1)) {
        ObjCharacter->PlayLinkEffect(Config::LINK_EFFECT_ON_ANIM);
    } else {
        LinkEnd();
    }
}

void LinkHero::EffectAnimationStateOnComplete(const std::string& animation) {
    // The closing effect runs through the same callback and must not start another turn.
    const bool handsOver = animation != Config::LINK_EFFECT_OFF_ANIM && !LinkMainCharacter->IsDead();
    ObjCharacter->StopLinkEffect();
    if (!handsOver) return;
    // Searches from `LinkOrder` without adding 1, since it has been moved already. Looking again
    // covers a hero that is no longer ready.
    if (LinkHero* next = LinkMainCharacter->SeekLinkHero(LinkMainCharacter->LinkOrder)) {
        next->LinkNext(*this);
    } else {
        LinkEnd();
    }
}

void LinkHero::LinkEnd() {
    ObjCharacter->PlayLinkEffect(Config::LINK_EFFECT_OFF_ANIM);
    StopWalking();
    // Has to come before `FinishBurst`, which dismisses a link hero still on the field and would
    // cut the closing effect short.
    ShowLinkCharacter(*LinkMainCharacter, *this, true);
    LinkMainCharacter->FinishBurst();
}

void LinkHero::Dismiss() {
    ObjCharacter->StopLinkEffect();
    StopWalking();
    HideCharacter();
}

void LinkHero::StopWalking() {
    IsForceMove = false;
    // Forgets the target, so that no old foe is carried into the next turn.
    TargetCharacter = nullptr;
    AnimationState(TYPE_STATE::IDLE);
}
