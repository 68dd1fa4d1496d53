/*
 * Runs the animations of images and labels through the tween library, and counts numbers up or
 * down in a routine. The image effects use the image as their tween target, so `Twincle`,
 * `KillTwincle` and `Blink` each end whatever another of them left running on it. Their kill
 * handlers put the image back in its resting state.
 */
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/UtilityUI.h"

namespace UtilityUI {
namespace {

void ShowWholePart(Label& text, double number) {
    text.SetText(std::to_string(Saturate<int64_t>(number)));
}

}  // namespace

void Twincle(Image& img, bool isShow, float duration) {
    constexpr float kDimAlpha = 0.392f;
    KillTwincle(img);
    if (!isShow) return;
    Sequence(img)
        .Append(Tweens::Fade(img, kDimAlpha, duration).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(img, 1, duration).SetEase(Ease::InOutSine))
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetTarget(&img)
        .OnKill([&img] { img.SetColor(Color::White()); });
}

void KillTwincle(Image& img) {
    Tweens::Kill(&img, true);
}

void Blink(Image& img, float duration) {
    constexpr float kStartScale = 5;
    constexpr float kFadeSeconds = 0.2f;
    // This comes before the scale is read: a running blink restores its scale when killed, and
    // otherwise the enlarged size would be taken for the normal one. It also hides the image, so
    // activating it has to follow.
    Tweens::Kill(&img, true);
    Node& node = img.GetNode();
    const Vec2 scale = node.Scale();
    node.SetActive(true);
    node.SetScale(scale * kStartScale);
    Sequence(img)
        .Append(Tweens::Scale(node, scale, duration))
        .Join(Tweens::Fade(img, 0, kFadeSeconds))
        .SetTarget(&img)
        .OnKill([&img, scale] {
            img.SetColor(Color::White());
            img.GetNode().SetScale(scale);
            img.SetActive(false);
        });
}

Routine NumberCount(Handle<Label> text, double target, double current) {
    // Equal whole parts leave the label untouched.
    if (Saturate<int64_t>(target) == Saturate<int64_t>(current)) co_return;
    // Twice the distance per second: from 100 to 300 the speed is 400, which takes half a second.
    const double speed = (target - current) * 2;
    while (speed > 0 ? current < target : current > target) {
        current += speed * Time::Delta();
        // Counting down, values below 1 are not shown on the way; the final write covers them.
        if (speed > 0 || current >= 1) ShowWholePart(*text, current);
        co_await Wait::NextFrame();
    }
    // The last step can pass the target, so the exact value is written at the end.
    ShowWholePart(*text, target);
}

void DoRainbowColorMovement(Label& text, float speed) {
    Random& random = Random::Game();
    Tweens::Tint(text, Color{random.NextFloat(), random.NextFloat(), random.NextFloat()}, speed);
}

Tween DOText(Label& target, std::string endValue, float duration) {
    return Tweens::Typewriter(target, std::move(endValue), duration);
}

}  // namespace UtilityUI
