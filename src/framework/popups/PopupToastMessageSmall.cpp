/*
 * Plays a line of text through an optional wait and three equal phases, fading in, holding and
 * fading out, then hands its node to the caller's callback.
 */
#include "framework/popups/PopupToastMessageSmall.h"

#include "engine/render/CanvasGroup.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(PopupToastMessageSmall);

namespace {

constexpr float kShownY = 50;
constexpr float kGoneY = 80;

}  // namespace

void PopupToastMessageSmall::OnCreate() {
    group = &GetNode().GetOrAddComponent<CanvasGroup>();
    group->SetAlpha(0);
}

void PopupToastMessageSmall::Show(const std::string& context, int index, bool sequence,
                                  std::function<void(Node&)> endCb) {
    Context->SetText(context);
    finishAction = std::move(endCb);
    group->SetAlpha(0);

    // Each turn is two thirds long, so a toast starts as the one before it begins to fade: at 1.5
    // seconds, index 2 waits 2 * 2 * 0.5 = 2 seconds.
    const float third = showDuration / 3;
    Sequence(this)
        .AppendInterval(sequence ? static_cast<float>(index) * 2 * third : 0)
        .Append(Tweens::Fade(*group, 1, third))
        .Join(Tweens::MoveLocalY(GetNode(), kShownY, third))
        .AppendInterval(third)
        .Append(Tweens::Fade(*group, 0, third))
        .Join(Tweens::MoveLocalY(GetNode(), kGoneY, third))
        .OnComplete([this] { OnComplete(); });
}

void PopupToastMessageSmall::OnComplete() {
    // The copy keeps the callable alive if the callback calls Show, which replaces finishAction;
    // an empty one is skipped.
    if (const auto action = finishAction) action(GetNode());
}
