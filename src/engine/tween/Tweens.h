#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Label;
class Node;

/// The usual tweens. Each is owned by what it moves, and that is also its target.
namespace Tweens {

/// Which of a target's values a tween writes.
enum Channel : unsigned {
    kX = 1 << 0,
    kY = 1 << 1,
    kScaleX = 1 << 2,
    kScaleY = 1 << 3,
    kSize = 1 << 4,
    kRgb = 1 << 5,
    kAlpha = 1 << 6,
    kContent = 1 << 7,  ///< A fill, a bar's value, a text.
};

Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
/// Starts from whatever `get` gives when the tween begins. With a `target`, the newest such tween of it wins.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds,
         const void* target = nullptr);
Tween Blend(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set);

Tween MoveWorld(Node& node, Vec2 to, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
/// Hops to a local position in `jumps` arcs of `height`.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
/// Swings the scale out by `punch` and lets it ring back, `vibrato` swings a second.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10);

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
/// Shows `text` a character at a time. It is laid out whole, so markup stays intact and words don't jump lines.
Tween Typewriter(Label& label, std::string text, float seconds);

/// For a slider or a bar.
template <class Bar>
Tween Slide(Bar& bar, float to, float seconds) {
    return To(
        bar, [&bar] { return bar.GetValue(); }, [&bar](float value) { bar.SetValue(value); }, to, seconds, &bar);
}

/// Kills the tweens of `target` that are not part of a sequence.
void Kill(const void* target, bool complete = false);

/// How many are running, for leak checks.
size_t ActiveCount();

}  // namespace Tweens
