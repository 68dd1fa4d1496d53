#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/config/StatEnums.h"

class BattleObjectPool;
class CapsuleCollider;
class Label;
class Skeleton;
class SpriteRenderer;
class UnitBar;

/// The visual part of a unit, at the root of the "Character" layout: its skeletons, bars and marks, the pools of what
/// it shows, and its short visual sequences.
class CharacterObject : public Component {
public:
    Ref<Skeleton> Spine{this, "Spine"};
    Ref<Skeleton> SpineLinkEffect{this, "SpineLinkEffect"};
    Ref<SpriteRenderer> SpShadow{this, "SpShadow"};
    Ref<CapsuleCollider> Collider{this, "Collider"};

    /// Holds the bars and the damage numbers.
    Ref<Node> ObjSigns{this, "ObjSigns"};
    /// Holds the bars and the element icon.
    Ref<Node> ObjInfoState{this, "ObjInfoState"};
    Ref<SpriteRenderer> SpAttribute{this, "SpAttribute"};
    Ref<UnitBar> ObjShieldBar{this, "ObjShieldBar"};
    /// Of monsters and the arena opponent.
    Ref<UnitBar> ObjHpBar{this, "ObjHpBar"};
    /// Of the player's heroes.
    Ref<UnitBar> ObjMainHpBar{this, "ObjMainHpBar"};
    /// Where damage numbers appear.
    Ref<Node> ObjTextDamage{this, "ObjTextDamage"};

    Ref<BattleObjectPool> DamagePool{this, "DamagePool"};
    Ref<BattleObjectPool> ProjectilePool{this, "ProjectilePool"};
    Ref<BattleObjectPool> EffectPool{this, "EffectPool"};
    Ref<BattleObjectPool> NormalEffectPool{this, "NormalEffectPool"};
    Ref<BattleObjectPool> DropItemPool{this, "DropItemPool"};

    /// Fits the hit area, the shadow and the shield to a figure of that size.
    void FitTo(Vec2 size);
    /// Calls off a hit flash or a death, whose completion then never comes, and restores the colours.
    void StopEffects();

    void DeathEffect(bool isEnemy, Action complete);
    /// The white flash of a hit.
    void ReceiveAttackEffect();
    void ShowInvincibility();
    /// Says a text in a bubble for a while. An empty key says nothing.
    void ShowDialogue(const std::string& languageKey);
    void HideDialogue();

    /// The badge that rises over a link hero as its turn begins.
    void ShowLinkBadge();
    void PlayLinkEffect(std::string_view animation);
    void StopLinkEffect();

    /// Shows a shield going up, or going down when it is broken or disabled.
    void ShieldEffect(bool isUp);
    void HideShield();

    /// Starts or ends the look of a timed buff, which may have an opening and a closing animation of its own.
    void AnimationStateInCommonBuff(Config::TYPE_BUFF type, bool isPlay, bool isContainOnOffAnimation);
    void HideBuffEffect();

private:
    void OnCreate() override;
    /// Keeps the bars, the numbers and the bubble readable when the camera draws back.
    void LateUpdate() override;
    Tween EnemyDeath();
    Tween AllyDeath();
    Tween BlendFill(Color from, Color to, float seconds);
    void ShowBubble(const std::string& text);

    Ref<Skeleton> SpineBuffEffect{this, "SpineBuffEffect"};
    Ref<SpriteRenderer> SpShieldEffect{this, "SpShieldEffect"};
    Ref<SpriteRenderer> SpShieldEffectDark{this, "SpShieldEffectDark"};
    Ref<Node> SpShieldDisableBar{this, "SpShieldDisableBar"};
    Ref<Node> SpInvincibility{this, "SpInvincibility"};
    Ref<Node> SpLink{this, "SpLink"};
    Ref<Node> ObjTalking{this, "ObjTalking"};
    Ref<Node> SpTalkingText{this, "SpTalkingText"};
    Ref<Label> TextTalking{this, "TextTalking"};

    /// The hit flash or the death that is colouring the skeleton.
    Lifetime colouring_;
    Lifetime talking_;
    Tween linkBadge_;
    Vec2 linkBadgeStart_;
    Subscription _obsShieldEffect;
};
