/*
 * Builds each tween from a begin function that reads the start value and returns the function
 * applying an eased progress. Drive does this for a getter and a setter, and DriveVector and
 * DriveAxis fit it to the vectors of a node; Jump, PunchScale and Typewriter bring their own. The
 * target and channel mask passed along let Timeline silence an older tween of the same value. Kill
 * and ActiveCount go through the launched timelines instead.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/CanvasGroup.h"
#include "engine/text/Label.h"
#include "engine/tween/Timeline.h"

namespace Tweens {
namespace {

/// Moves a value that `target` exposes through a getter and a setter.
template <class Target, class T, class Get, class Set>
Tween Drive(Target& target, unsigned channels, Get get, Set set, T to, float seconds) {
    const auto begin = [&target, get, set, to] {
        return [&target, set, to, from = T(std::invoke(get, target))](float t) {
            // Sets the end value itself, free of any rounding in Lerp.
            std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
        };
    };
    return {target, seconds, begin, &target, channels};
}

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween DriveVector(Node& node, unsigned channels, Getter get, Setter set, Vec2 to, float seconds) {
    return Drive(node, channels, get, set, to, seconds);
}

Tween DriveAxis(Node& node, Channel channel, Getter get, Setter set, float to, float seconds) {
    const auto axis = channel == kX || channel == kScaleX ? &Vec2::x : &Vec2::y;
    const auto setAxis = [=](Node& target, float value) {
        // Reads the vector afresh each time and changes one component, so tweens of x and y can
        // run side by side.
        Vec2 vector = (target.*get)();
        vector.*axis = value;
        (target.*set)(vector);
    };
    return Drive(
        node, channel, [=](Node& target) { return (target.*get)().*axis; }, setAxis, to, seconds);
}

}  // namespace

Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds,
         const void* target) {
    const auto begin = [=] { return [set, to, from = get()](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; };
    // Without a target the channels are 0, so such a tween neither silences others nor is
    // silenced.
    return {std::move(owner), seconds, begin, target, target ? kContent : 0u};
}

Tween Blend(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Number(std::move(owner), 0, 1, seconds, [=](float t) { set(Lerp(from, to, t)); });
}

Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    // Shares its channels with the local moves, so whichever begins later wins.
    return DriveVector(node, kX | kY, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return DriveVector(node, kX | kY, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Node& node, float to, float seconds) {
    return DriveAxis(node, kX, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalY(Node& node, float to, float seconds) {
    return DriveAxis(node, kY, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto begin = [=, &node] {
        return [=, &node, from = node.LocalPosition()](float t) {
            // The place within the current hop. With 2 jumps, t = 0.25 gives 0.5 and the full
            // height, as 4 * 0.5 * 0.5 = 1; t = 1 wraps to 0, which adds no height.
            const float arc = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.f);
            node.SetLocalPosition(Lerp(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    };
    return Tween(node, seconds, begin, &node, kX | kY).SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return DriveVector(node, kScaleX | kScaleY, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, {to, to}, seconds);
}

Tween ScaleX(Node& node, float to, float seconds) {
    return DriveAxis(node, kScaleX, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato) {
    // A whole number of half waves, at least one out and one back: 10 a second for 0.5 s make 5.
    // The factor 1 - t below lets them die down to nothing.
    const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
    const auto begin = [=, &node] {
        return [=, &node, rest = node.Scale()](float t) {
            node.SetScale(rest + punch * (std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t)));
        };
    };
    return Tween(node, seconds, begin, &node, kScaleX | kScaleY).SetEase(Ease::Linear);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    // Writes alpha too, so a Fade that begins later stops the whole tint, colour included.
    return Drive(graphic, kRgb | kAlpha, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
    return Drive(graphic, kAlpha, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return Drive(group, kAlpha, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

Tween Typewriter(Label& label, std::string text, float seconds) {
    const auto begin = [&label, text = std::move(text)] {
        // Set when the tween begins, so the old text stays during a delay, and before the
        // characters are counted.
        label.SetText(text);
        return [&label, count = static_cast<float>(label.CharacterCount())](float t) {
            // Under the default out-quad, half the time gives t = 0.75, which shows 30 of 40
            // characters.
            label.SetVisibleCharacters(t >= 1 ? Label::kAllCharacters : static_cast<int>(std::round(count * t)));
        };
    };
    return {label, seconds, begin, &label, kContent};
}

void Kill(const void* target, bool complete) {
    for (const auto& timeline : Timeline::AllLaunched()) {
        // A null target matches nothing, not the tweens without a target.
        if (!target || timeline->target != target) continue;
        if (complete) timeline->Complete();
        timeline->Kill();
    }
}

size_t ActiveCount() {
    // A sequence counts as one, and a finished tween with autoKill off still counts.
    return Timeline::AllLaunched().size();
}

}  // namespace Tweens
