#pragma once

#include <string>
#include <vector>

#include "engine/tween/Ease.h"

class LayoutElement;

/// The states of an animator and the ways between them, as read from `animators/NAME.xml`.
struct AnimatorGraph {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

    struct Key {
        float time;
        float value;
    };

    struct Track {
        std::string node;  ///< Empty for the animator's own.
        bool optional = false;
        Property property = Property::X;
        Ease ease = Ease::Linear;
        std::vector<Key> keys;

        float Sample(float time) const;
    };

    struct State {
        std::string name;
        std::string next;
        float seconds = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };

    struct Transition {
        std::string from;  ///< Empty for any state.
        std::string to;
        std::string trigger;
        std::string flag;
        bool flagValue = true;
    };

    /// Read once for each scene. Fails on a missing or malformed file.
    static const AnimatorGraph& Load(const std::string& name);
    static AnimatorGraph Read(const LayoutElement& root);

    const State* Find(std::string_view name) const;

    std::vector<State> states;  ///< It starts in the first.
    std::vector<Transition> transitions;
};
