/*
 * Draws what surrounds a unit's skeleton: hit flash, death fade, shield, buff effects, speech
 * bubble and badges. The owner calls FitTo to size the collider, shadow and shield to the figure,
 * then triggers effects one by one. Flash and death share the `colouring_` lifetime, and speech
 * has `talking_`, so renewing one ends its running steps without touching the other. LateUpdate
 * keeps what is written above the unit readable as the view changes.
 */
#include "battle/objects/CharacterObject.h"

#include "battle/controller/CameraController.h"
#include "battle/controller/InGameController.h"

#include "engine/animation/Skeleton.h"
#include "engine/collision/Colliders.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CharacterObject);

namespace {

constexpr char COLOR_DEFAULT_GRAY[] = "Default_Gray";
constexpr char COLOR_SHADOW_COLOR[] = "Shadow_Color";
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kHalfDark = Color::Black() * 0.5f;

// Of the figure's width, and of its longer side.
constexpr Vec2 kShadowShare{1.15f, 0.42f};
constexpr float kShieldShare = 1.5f;
/// Of its height: the stars of a stun circle its head, clear of the bars above it.
constexpr float kStunHeightShare = 0.9f;

/// Beyond this half-height of the view, what is written above a unit stops shrinking.
constexpr float kFarthestReadable = 340;

constexpr float kFlashSeconds = 0.3f;
constexpr float kEnemyDeathSeconds = 1;
constexpr float kAllyDeathSeconds = 1.5f;

// The invincibility mark waits this long, then grows for half a second, so it is gone 2 seconds
// after the call.
constexpr float kMarkDelay = 1.5f;
constexpr float kMarkSeconds = 0.5f;
constexpr float kMarkScale = 20;

constexpr double kTalkDelay = 0.5;
constexpr float kLongestLine = 300;
constexpr Vec2 kBubblePadding{44, 28};

constexpr float kBadgeSeconds = 0.8f;
constexpr float kBadgeScale = 0.7f;
constexpr float kBadgeHeight = 65;

constexpr double kShieldFrameSeconds = 0.11;
// Frames are numbered from 1, so these counts are also the numbers of the last images.
constexpr int kShieldOnFrames = 6;
constexpr int kShieldOffFrames = 7;

Sprite ShieldFrame(bool isUp, int frame) {
    return UtilityUI::BattleViewImg(fmt::format("{}_{}", isUp ? Config::SHIELD_ON : Config::SHIELD_OFF, frame));
}

/// The flipbook shows a frame every 0.11 s: all of its frames are asked for ahead from its start.
std::vector<Sprite> ShieldFrames(bool isUp) {
    std::vector<Sprite> frames;
    for (int frame = 1; frame <= (isUp ? kShieldOnFrames : kShieldOffFrames); ++frame)
        frames.push_back(ShieldFrame(isUp, frame));
    return frames;
}

}  // namespace

void CharacterObject::OnCreate() {
    // Kept because each showing of the badge moves it away from its place in the layout.
    linkBadgeStart_ = SpLink->LocalPosition();
    SpineBuffEffect->OnComplete().Subscribe(this, [this](const std::string& animation) {
        // Other animations also complete, and the effect must stay visible after them; only a
        // closing one hides it.
        if (animation.ends_with("_off")) HideBuffEffect();
    });
}

void CharacterObject::LateUpdate() {
    const float unitScale = GetNode().WorldTransform().xAxis.Length();
    // Dividing by the unit's own scale cancels what the signs inherit from it. At unit scale 1, a
    // half-height of 680 gives 2, and 340 or less gives 1.
    const float scale = std::max(1.f, Camera::World().halfHeight / unitScale / kFarthestReadable);
    for (Node* sign : {ObjInfoState.Get(), ObjTextDamage.Get(), ObjTalking.Get()}) sign->SetScale(scale);

    // Above a page the view is short, and what is written over a unit would run into the stage's title.
    const InGameController* battle = InGameController::GetInGameController();
    // Without a battle controller the signs are shown.
    const bool fieldShown = !battle || !battle->PlayCamera->IsPageOpen();
    ObjTalking->SetActive(fieldShown);
    ObjSigns->SetActive(fieldShown);
}

void CharacterObject::FitTo(Vec2 size) {
    // The node's origin is at the feet, so the collider and shield are centred half the height
    // above it. A figure of 100 by 200 gets a shadow of 115 by 42 and a shield 300 square, centred
    // at 100.
    const Vec2 middle{0, size.y * 0.5f};
    Collider->size = size;
    Collider->offset = middle;
    SpShadow->GetNode().SetSize(kShadowShare * size.x);
    SpShadow->SetColor(Config::GetColor(COLOR_SHADOW_COLOR));

    Node& shield = SpShieldEffectDark->GetNode();
    shield.SetSize(Vec2{kShieldShare, kShieldShare} * std::max(size.x, size.y));
    shield.SetLocalPosition(middle);
}

void CharacterObject::StopEffects() {
    colouring_.Renew();
    Spine->SetColor(Color::White());
    Spine->SetFillPhase(0);
    // Also brings back the alpha that a death has faded out.
    SpShadow->SetColor(Config::GetColor(COLOR_SHADOW_COLOR));
}

void CharacterObject::ReceiveAttackEffect() {
    colouring_.Renew();
    Spine->SetFillColor(Color::White());
    // The phase is the share of white over the figure, from full to none. Renewing first lets a
    // second hit restart the flash instead of competing with the old one.
    Tweens::Number(colouring_, 1, 0, kFlashSeconds, [this](float phase) { Spine->SetFillPhase(phase); });
}

void CharacterObject::DeathEffect(bool isEnemy, Action complete) {
    // Must come before the tweens below, which belong to the renewed lifetime.
    colouring_.Renew();
    HideShield();
    Spine->SetFillColor(kRed);
    Spine->SetFillPhase(1);
    Tweens::Number(colouring_, SpShadow->Alpha(), 0, isEnemy ? kEnemyDeathSeconds : kAllyDeathSeconds,
                   [this](float alpha) { SpShadow->SetAlpha(alpha); });
    (isEnemy ? EnemyDeath() : AllyDeath()).SetEase(Ease::InOutSine).OnComplete([this, complete = std::move(complete)] {
        // Colours are restored before the callback, so a caller that reuses the unit there finds
        // it clean of the death effect.
        StopEffects();
        complete();
    });
}

// The fill goes from red to half dark in the first half second and on to black in the second,
// while the tint fades the whole figure out. The total matches the shadow's fade of 1 second.
Tween CharacterObject::EnemyDeath() {
    constexpr float kHalf = kEnemyDeathSeconds / 2;
    const Color gray = Config::GetColor(COLOR_DEFAULT_GRAY);
    Spine->SetColor(gray);
    return Sequence(colouring_)
        .Append(BlendFill(kRed, kHalfDark, kHalf))
        .Append(BlendFill(kHalfDark, Color::Black(), kHalf))
        .Join(Tweens::Blend(colouring_, gray, Color::Clear(), kHalf, [this](Color tint) { Spine->SetColor(tint); }));
}

Tween CharacterObject::AllyDeath() {
    return BlendFill(Config::GetColor(COLOR_DEFAULT_GRAY), Color::Clear(), kAllyDeathSeconds);
}

Tween CharacterObject::BlendFill(Color from, Color to, float seconds) {
    return Tweens::Blend(colouring_, from, to, seconds, [this](Color fill) { Spine->SetFillColor(fill); });
}

void CharacterObject::ShowInvincibility() {
    // The completion of an earlier run would otherwise hide the mark in the middle of this one.
    Tweens::Kill(SpInvincibility.Get());
    SpInvincibility->SetActive(true);
    // At scale 0 the mark is active but unseen until the delay has passed.
    SpInvincibility->SetScale(0);
    Tweens::Scale(*SpInvincibility, kMarkScale, kMarkSeconds)
        .SetDelay(kMarkDelay)
        .SetEase(Ease::OutBounce)
        .OnComplete([this] { SpInvincibility->SetActive(false); });
}

void CharacterObject::ShowDialogue(const std::string& languageKey) {
    if (languageKey.empty()) return;
    // Cancels a line that is still waiting or showing, so a new one starts its delay afresh. An
    // empty key returns before this and leaves the current line alone.
    HideDialogue();
    Timer::After(talking_, kTalkDelay, [this, languageKey] {
        ShowBubble(Zun::GetString(languageKey));
        // Belongs to `talking_` as well, so HideDialogue cancels the wait for the line and the
        // wait for its end alike.
        Timer::After(talking_, Zun::Define::Float("tavrin_talking_time"), [this] { HideDialogue(); });
    });
}

void CharacterObject::ShowBubble(const std::string& text) {
    TextTalking->SetText(text);
    // Rounding up keeps a fraction of a unit from forcing a wrap: 180.4 becomes 181. A line of 450
    // is held to 300, and its height is then measured at that width.
    const float width = std::min(std::ceil(TextTalking->PreferredSize().x), kLongestLine);
    const Vec2 textSize{width, TextTalking->PreferredHeight(width)};
    TextTalking->GetNode().SetSize(textSize);
    SpTalkingText->SetSize(textSize + kBubblePadding);
    SpTalkingText->SetActive(true);
}

void CharacterObject::HideDialogue() {
    talking_.Renew();
    SpTalkingText->SetActive(false);
}

void CharacterObject::ShowLinkBadge() {
    // The old sequence must stop before the badge is put back, or it would go on moving and
    // shrinking it.
    linkBadge_.Kill();
    SpLink->SetActive(true);
    SpLink->SetScale(1);
    SpLink->SetLocalPosition(linkBadgeStart_);
    linkBadge_ = Sequence(this)
                     .Append(Tweens::Scale(*SpLink, kBadgeScale, kBadgeSeconds))
                     .Join(Tweens::MoveLocalY(*SpLink, kBadgeHeight, kBadgeSeconds).SetEase(Ease::InOutBack))
                     .OnComplete([this] { SpLink->SetActive(false); });
}

void CharacterObject::PlayLinkEffect(std::string_view animation) {
    SpineLinkEffect->SetActive(true);
    SpineLinkEffect->Play(animation);
}

void CharacterObject::StopLinkEffect() {
    SpineLinkEffect->Clear();
    SpineLinkEffect->SetActive(false);
}

void CharacterObject::ShieldEffect(bool isUp) {
    SpShieldDisableBar->SetActive(!isUp);
    SpShieldEffect->SetActive(true);
    SpShieldEffect->SetSprite(Config::GetUIImage(isUp ? Config::SHIELD_ICON_ON : Config::SHIELD_ICON_OFF));
    SpShieldEffectDark->SetActive(true);
    // The first frame comes only after 0.11 s, and until then the last image of an earlier run
    // must not show.
    SpShieldEffectDark->SetSprite(Sprite());
    SpShieldEffectDark->SetSpritesAhead(ShieldFrames(isUp));

    // Two running timers would both write frames to the same sprite.
    _obsShieldEffect.Dispose();
    _obsShieldEffect = Timer::Every(this, kShieldFrameSeconds, [this, isUp, frame = 0]() mutable {
        // Hides the flipbook one tick after the last frame, so that frame gets its full time: the
        // 6 frames of a rising shield end at the 7th tick, after 0.77 s. The icon stays.
        if (++frame > (isUp ? kShieldOnFrames : kShieldOffFrames)) {
            SpShieldEffectDark->SetActive(false);
            SpShieldEffectDark->SetSpritesAhead({});
            // Nothing captured may be used after this, since the timer that holds the callback has
            // been disposed.
            return _obsShieldEffect.Dispose();
        }
        SpShieldEffectDark->SetSprite(ShieldFrame(isUp, frame));
    });
}

void CharacterObject::HideShield() {
    _obsShieldEffect.Dispose();
    SpShieldEffect->SetActive(false);
    SpShieldEffectDark->SetActive(false);
}

void CharacterObject::AnimationStateInCommonBuff(Config::TYPE_BUFF type, bool isPlay, bool isContainOnOffAnimation) {
    // Animations are named by the buff's number: kind 12 would play "12_on", then loop "12", and
    // end with "12_off".
    const std::string name = std::to_string(Config::ToInt(type));
    const bool isStun = type == Config::TYPE_BUFF::NORMAL_MONSTER_SHOCK_PROB_PER_INCREMENT;
    // The collider's height stands for the figure's, so FitTo must have run: a stun on a figure of
    // 200 sits at 180, other effects at the feet.
    SpineBuffEffect->GetNode().SetLocalPosition({0, isStun ? Collider->size.y * kStunHeightShare : 0});
    SpineBuffEffect->Clear();
    // A closing animation needs the node visible although the buff is over; the handler from
    // OnCreate hides it afterwards.
    SpineBuffEffect->SetActive(isPlay || isContainOnOffAnimation);
    if (isContainOnOffAnimation) {
        SpineBuffEffect->Play(name + (isPlay ? "_on" : "_off"));
        if (isPlay) SpineBuffEffect->Queue(name, true);
    } else if (isPlay) {
        SpineBuffEffect->Play(name, true);
    }
}

void CharacterObject::HideBuffEffect() {
    SpineBuffEffect->SetActive(false);
}
