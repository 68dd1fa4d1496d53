#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/tween/Ease.h"

class Value;

/// A named moment of an animation, such as the one at which a blow lands.
struct SkeletonEvent {
    float time = 0;
    std::string name;
    std::string text;
};

/// Where a bone is relative to its parent, and how opaque everything on it is.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

struct SkeletonAnimation {
    struct Key {
        float time;
        float value;
        /// The motion on the way to this key.
        Ease ease;
    };

    /// Drives one property of one bone. It has at least one key, and they are in order.
    struct Track {
        size_t bone;
        float BonePose::*property;
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<SkeletonEvent> events;
    /// By slot, whether the animation shows it at any of its keys' times.
    std::vector<bool> slotsShown;
};

/// A cut-out figure's bones, pictures and animations, shared by all that show it. See docs/skeletons.md.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        BonePose rest;
    };

    struct Slot {
        std::string name;
        size_t bone;
    };

    /// A picture in its bone's space. Without a sprite it is a plain box of `color`.
    struct Part {
        std::string sprite;
        Rect box;
        Color color;
    };

    struct Skin {
        std::string name;
        Color tint;
        /// One for each slot.
        std::vector<std::optional<Part>> parts;
    };

    /// A bone in the skeleton's own space.
    struct PlacedBone {
        Transform transform;
        float alpha;
    };

    /// Reads "skeletons/NAME.json", once for each scene. Fails, naming the file, when it is missing or malformed.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    /// Starts reading it on another thread, for a `Find` in a later frame, which then waits for what is left. A screen
    /// that loads the skeletons of a battle would otherwise read a dozen files within one frame.
    static void ReadAhead(std::string_view name);
    /// Fails when the description is malformed.
    static std::shared_ptr<const SkeletonData> Parse(std::string name, const Value& description);

    const SkeletonAnimation* FindAnimation(std::string_view animation) const;
    const Skin* FindSkin(std::string_view skin) const;
    /// Places every bone as `animation` has it at `time`; at rest when there is none.
    std::vector<PlacedBone> Pose(const SkeletonAnimation* animation, float time) const;
    /// How opaque each bone is there, as `Pose` places it, without placing it.
    std::vector<float> Opacities(const SkeletonAnimation* animation, float time) const;

    std::string name;
    /// From the units of the file to those of the node.
    float scale = 1;
    /// The resting figure, in the units of the node.
    Rect bounds;
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// The first is the default, and there is always one.
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;

private:
    /// Each bone relative to its parent.
    std::vector<BonePose> LocalPoses(const SkeletonAnimation* animation, float time) const;
};
