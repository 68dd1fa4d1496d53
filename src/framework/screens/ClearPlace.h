#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

struct UiSurface;

/// A node that floating messages keep clear of, as they keep clear of texts and controls: the guide's pointer, say.
class KeepClear : public Component {};

/// What the player keeps an eye on, with all that lies inside it: the top bar's counts, the guide's words and arrows,
/// the button the guide points at. Floating messages keep clear of it far sooner than of a mere label or button.
class Watched : public Component {};

/// A figure of the battle field that floating messages keep clear of as they do of a picture of the interface, while
/// the interface leaves it in sight: the hero, with its bars, its words and the numbers of the blows it takes.
class WatchedOnTheField : public Component {
public:
    /// Where each thing that it draws stands, in the UI's space, but for the light drawn over it, which hides nothing.
    std::vector<Rect> ScreenBoxes() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where a floating message (a toast, the guide's speech or its pointer) may stand without covering what the player
/// reads or taps on the screens beneath it.
class ClearPlace {
public:
    /// What is shown beneath the screen of `message` and read, looked at or tapped there: texts, pictures, controls,
    /// `KeepClear` and `Watched` nodes, down to the first backdrop that covers the whole screen, and the figures of
    /// the field that the interface leaves in sight. Beneath a backdrop that dims, only
    /// what is watched is still read; one that hides ends the search.
    static ClearPlace Beneath(const Node& message);

    /// Keeps clear of `box` too, as of what is watched: it may cover a text or a button sooner than this.
    void Add(const Rect& box) { kept_.push_back({nullptr, box, kWatchedWeight}); }
    /// Stops keeping clear of `node`, of what lies inside it and of what holds it: the target of a pointer, say.
    void Forget(const Node& node);
    /// Keeps clear of every control as of what is watched: a pointer that lies on another button than its target, or on
    /// a tab beside it, would send the player there.
    void WatchControls();

    /// How much of `box` lies on what is kept clear, in square units, with what was added and what lies off the
    /// screen counting many times over.
    /// It stops counting once it has come to `enough`: a caller that looks for a place that covers less learns only
    /// that this is not one.
    float Covered(const Rect& box, float enough = std::numeric_limits<float>::infinity()) const;
    /// The centre, above, below or beside `preferred` but on the screen, at which a box of `size` covers the least;
    /// of equals, the one nearest in height, then the one nearest to straight above or below.
    /// Asked again, in a later frame, with nothing kept clear of moved or weighed anew, it gives the answer it gave
    /// then without searching again: a toast that covers something asks each frame it shows.
    Vec2 Nearest(Vec2 preferred, Vec2 size) const;

    /// A box of `size` centred on `centre`.
    static Rect BoxAt(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

private:
    /// How much more it matters to stay on the screen, and clear of what is watched or was added, than clear of a
    /// text or a button.
    static constexpr float kWatchedWeight = 16;

    struct Kept {
        const Node* node;
        Rect box;
        float weight = 1;
    };

    /// A question that `Nearest` answered lately, and its answer.
    struct Answer {
        std::vector<Kept> kept;
        Vec2 preferred;
        Vec2 size;
        Vec2 centre;
    };
    /// Whether `answer` was found for the same question: the same places and sizes, and what is kept clear of in the
    /// same boxes at the same weights, in the same order. The nodes themselves play no part in the search.
    bool Answers(const Answer& answer, Vec2 preferred, Vec2 size) const;
    /// The search that `Nearest` makes when it has no answer yet.
    Vec2 Search(Vec2 preferred, Vec2 size) const;

    /// What `box` covers of `near`, the things that it lies on, at the least: found without cutting it up.
    static float LeastCovered(std::span<const Kept* const> near, const Rect& box);
    /// The weight of each cell between the cuts `xs` and `ys`, row by row: that of the heaviest of `near` that it
    /// lies on, or of what is watched where it lies off the screen, into `weights`.
    static void WeighCells(std::span<const Kept* const> near, std::span<const float> xs, std::span<const float> ys,
                           std::vector<float>& weights);
    /// The centre nearest to `preferred` at which a box of `size` covers nothing at all, if there is one: each height
    /// that the search steps to, and each at which the box just touches what lies above or below it, is slid along
    /// exactly, so that room no wider or taller than the box is found too.
    std::optional<Vec2> NearestClear(Vec2 preferred, Vec2 size) const;
    /// The centre across, nearest to `x`, at which a box of `size` lies on none of `row`, what lies across its height.
    static std::optional<float> ClearAlong(std::span<const Kept> row, float x, Vec2 size);
    /// How much of `box` lies on `all`, as `Covered` counts it.
    static float CoveredBy(std::span<const Kept> all, const Rect& box, float enough);
    /// What is kept clear of that a box of `height` centred at `y` may lie on, whatever its place across.
    std::vector<Kept> AlongTheRow(float y, float height) const;
    /// Keeps clear of what `surface` shows in `box`: its text, or the picture, drawing or control that it is.
    void KeepSurface(const UiSurface& surface, const Rect& box, bool isDrawing);
    /// Keeps clear of the field's figures where no surface but those of `screen` hides them.
    void KeepTheFieldInSight(const Node& screen, std::span<const UiSurface> surfaces);

    std::vector<Kept> kept_;
};

/// Keeps a floating message in one place while the player reads it: it moves only when what it covers there grows.
class SteadyPlace {
public:
    /// The next `Follow` looks for a place afresh, unless the message covers nothing where it stands.
    void Reset() { covered_ = 0; }
    /// The centre of a box of `size` that stands at `current` and would rather stand at `preferred`. While it covers
    /// something, it moves as soon as room comes free for it.
    Vec2 Follow(const ClearPlace& place, Vec2 current, Vec2 preferred, Vec2 size);
    /// Whether the message, standing in `box`, stays there: it does unless what it covers there has grown.
    bool Stays(const ClearPlace& place, const Rect& box);
    /// Notes what the message covers where it has moved to, for a caller that found the place itself.
    void Settle(float covered) { covered_ = covered; }
    /// What it covers where it stands.
    float Covered() const { return covered_; }

private:
    float covered_ = 0;
};
