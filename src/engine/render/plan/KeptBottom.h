#pragma once

#include <span>
#include <vector>

#include "engine/render/plan/DeviceRules.h"
#include "engine/render/plan/Quads.h"

/// Whether quads that reach `reaches`, in whole pixels, cover more of `window` than is worth drawing them once into a
/// texture of the window's size and copying from it: more than the copy of the one window that then stands for them.
bool WorthKeeping(std::span<const Rect> reaches, const Rect& window);

/// Decides when the first quads of a frame, as they were in the frame before, are drawn once into a texture of the
/// window's size and laid from it for as long as they stay so. It keeps the record of the last frame drawn and of what
/// the texture holds; the `Batcher` draws what it decides.
class KeptBottom {
public:
    struct Decision {
        /// How many of the frame's first quads the texture stands for; none, when they are all drawn.
        size_t quads = 0;
        /// Whether the texture is to be drawn into first; else it holds them already.
        bool anew = false;
    };

    explicit KeptBottom(DeviceRules rules = {}) : rules_(rules) {}

    /// What to do with the first of the frame's quads `drawn`, which reach `reaches`, over `background` in `window`.
    /// The texture stands for what it holds while those are the frame's first quads and more follow; else for the first
    /// quads that are as they were in the last frame, when the frame has changed, a texture takes them in as the
    /// window does, and they are worth it.
    Decision Decide(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches, Pixel background,
                    const Rect& window) const;
    /// The texture now holds the first `count` of `drawn`, over `background`.
    void Hold(std::span<const DrawnQuad> drawn, size_t count, Pixel background);
    /// What the texture holds them over.
    Pixel HeldBackground() const { return heldBackground_; }
    /// For when the texture no longer holds what was drawn into it.
    void Forget() { held_.clear(); }

    /// Whether a frame of `drawn` over `background` would look just as the last frame drawn.
    bool SameAsLast(std::span<const DrawnQuad> drawn, Pixel background) const;
    /// The frame of `drawn` over `background` has been drawn.
    void Drawn(std::vector<DrawnQuad> drawn, Pixel background);

private:
    DeviceRules rules_;
    std::vector<DrawnQuad> last_;
    Pixel lastBackground_;
    std::vector<DrawnQuad> held_;
    Pixel heldBackground_;
};
