#include "engine/render/plan/KeptBottom.h"

#include <algorithm>

namespace {

/// The area, in windows, that unchanged first quads must cover to be kept.
constexpr double kLeastWindowsKept = 1;

}  // namespace

bool WorthKeeping(std::span<const Rect> reaches, const Rect& window) {
    double area = 0;
    for (const Rect& reach : reaches) area += reach.Width() * reach.Height();
    return area > kLeastWindowsKept * window.Width() * window.Height();
}

KeptBottom::Decision KeptBottom::Decide(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                        Pixel background, const Rect& window) const {
    const size_t held = held_.size();
    if (held > 0 && held < drawn.size() && background == heldBackground_ &&
        std::equal(held_.begin(), held_.end(), drawn.begin()))
        return {held, false};
    if (background != lastBackground_) return {};
    const size_t count = static_cast<size_t>(
        std::mismatch(drawn.begin(), drawn.end(), last_.begin(), last_.end()).first - drawn.begin());
    // A frame that is all as it was gains nothing from a copy of most of it.
    if (count == drawn.size()) return {};
    // Nor is anything from a quad that a texture would not take in as the window does.
    const size_t kept = rules_.AlikeInTextures(drawn.first(count));
    if (kept > 0 && WorthKeeping(reaches.first(kept), window)) return {kept, true};
    return {};
}

void KeptBottom::Hold(std::span<const DrawnQuad> drawn, size_t count, Pixel background) {
    held_.assign(drawn.begin(), drawn.begin() + static_cast<ptrdiff_t>(count));
    heldBackground_ = background;
}

bool KeptBottom::SameAsLast(std::span<const DrawnQuad> drawn, Pixel background) const {
    return background == lastBackground_ && std::equal(drawn.begin(), drawn.end(), last_.begin(), last_.end());
}

void KeptBottom::Drawn(std::vector<DrawnQuad> drawn, Pixel background) {
    last_ = std::move(drawn);
    lastBackground_ = background;
}
