/*
 * Shrinks a held control and lets it rise again, through one routine that runs over many frames. A
 * press sets held_ and starts the routine; a release only clears the flag, which the routine reads
 * each frame.
 */
#include "engine/ui/Pressable.h"

#include "engine/render/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace {

/// A held control shrinks by this share of its size, but a large one by no more than so many units.
constexpr float kGiveShare = 0.07f;
constexpr float kMaxGive = 14;
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Pressable::Configure(const LayoutElement& element) {
    gives_ = element.Bool("gives", true);
    greys_ = element.Bool("greys", true);
    sounds_ = element.Bool("sound", true);
    // Must come last, as it can call OnInteractableChanged, which reads greys_.
    Control::Configure(element);
}

void Pressable::AnnounceTap() {
    if (sounds_) PointerRouter::Current().OnControlTapped.Emit();
}

void Pressable::OnInteractableChanged() {
    if (greys_) GetNode().GetOrAddComponent<CanvasGroup>().SetGrey(!Interactable());
}

void Pressable::OnPress(Vec2) {
    held_ = gives_ && AcceptsInput();
    // A press during the rise only makes the running routine sink again; restScale_ would
    // otherwise record a shrunken scale.
    if (!held_ || giving_.IsActive()) return;
    restScale_ = GetNode().Scale();
    giving_ = Routine::Start(this, Give());
}

void Pressable::OnDisable() {
    if (giving_.IsActive()) GetNode().SetScale(restScale_);
    giving_.Dispose();
}

Routine Pressable::Give() {
    const Vec2 size = GetNode().Size();
    // A size of 100 gives by 0.07, or 7 units; a size of 400 by 14 / 400 = 0.035.
    const float share = std::min(kGiveShare, kMaxGive / std::max({size.x, size.y, 1.f}));
    float depth = 0;
    while (held_ || depth > 0) {
        depth = std::clamp(depth + Time::Delta() / (held_ ? kSinkSeconds : -kRiseSeconds), 0.f, 1.f);
        GetNode().SetScale(restScale_ * (1 - share * depth));
        co_await Wait::NextFrame();
    }
}
