/*
 * Stands in for an ad with a panel whose bar fills over `kAdSeconds`. The panel ends watched or
 * skipped, and `Finish` turns that into the SDK's events.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kAdSeconds = 3;

class DesktopAdPanel : public Component {
public:
    void Play(std::function<void(bool watched)> onEnd) {
        const auto end = [this, onEnd](bool watched) {
            // Both the skip button and the full bar lead here, and only a panel that is still
            // active may report its end.
            if (!ActiveInHierarchy()) return;
            GetNode().Destroy();
            onEnd(watched);
        };
        BtnSkip->OnClick(this, [end] { end(false); });
        Tweens::Slide(*BarTime, 1, kAdSeconds).SetEase(Ease::Linear).OnComplete([end] { end(true); });
    }

private:
    Ref<Slider> BarTime{this, "BarTime"};
    Ref<Button> BtnSkip{this, "BtnSkip"};
};

REGISTER_COMPONENT(DesktopAdPanel);

}  // namespace

void DesktopAds::ShowRewardedAd(const std::string&) {
    // Each showing uses up the loaded ad, so another needs a new `LoadRewardedAd`.
    ready_ = false;
    Play();
}

void DesktopAds::Play() {
    // `WhileAlive` ties the callback to this object, which the panel could outlast.
    Layouts::Load<DesktopAdPanel>("DesktopAdPanel", Scene::Current().Root())
        .Play(WhileAlive(this, [this](bool watched) { Finish(watched); }));
}

void DesktopAds::Finish(bool watched) {
    // The reward goes first, as listeners to `Hidden` may rely on knowing by then whether it was
    // earned.
    if (watched) RewardReceived.Emit();
    Hidden.Emit();
}
