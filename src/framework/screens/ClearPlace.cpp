#include "framework/screens/ClearPlace.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/Pressable.h"
#include "framework/screens/UIBase.h"

REGISTER_COMPONENT(KeepClear);
REGISTER_COMPONENT(Watched);
REGISTER_COMPONENT(WatchedOnTheField);

namespace {

/// A gauge's rounded ends, which keep their shape as it stretches, are at least this share of its height.
constexpr float kGaugeEnds = 0.25F;
/// Fainter than this, a node is not seen.
constexpr float kFaintest = 0.05F;
/// A control that covers this much of the screen is a backdrop, not something to tap.
constexpr float kBackdropShare = 0.9F;
/// A backdrop at least this opaque hides what lies beneath it; a fainter one only dims it.
constexpr float kOpaque = 0.9F;
/// A backdrop fainter than this leaves what lies beneath it readable.
constexpr float kDimming = 0.5F;
/// A control that covers more of the screen than this is a panel or a list, not something to tap.
constexpr float kLargestShare = 0.25F;
/// At least this opaque, a picture of the interface hides the field behind it.
constexpr float kHidesTheField = 0.9F;
/// How far apart the places are that `Nearest` tries.
constexpr float kSearchStep = 8;
/// How far apart the places side by side are that `Nearest` tries at one height.
constexpr float kSideStep = 24;
/// Overlaps no thicker than this, in design units, are boxes that touch: the rounding of an outline.
constexpr float kTouching = 2;
/// How far the least that a box can cover must pass what is enough for the caller before the box is weighed no
/// further: well beyond the rounding of a count, so that a place that covers as much as the best so far is weighed
/// exactly, as any other.
constexpr float kSureMargin = 1.001F;

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

/// Where the node's letters stand, if it shows a text; however large it is, it is read.
std::optional<Rect> TextBox(const Node& node) {
    const Label* label = node.GetComponent<Label>();
    if (!label || !label->IsEnabled() || label->PlainText().empty()) return std::nullopt;
    return node.WorldTransform().Apply(label->LetterBox());
}

/// Whether the player reads the text as closely as what is watched: a number, a cost or a time, or the word of a
/// button. A floating message covers a plain label sooner.
bool IsClosely(const Node& node, std::string_view text) {
    const bool hasDigit = std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
    return hasDigit || node.GetComponentInParent<Pressable>() != nullptr;
}

/// A control or a marked node, unless it is so large that it is a panel or a list rather than one thing to tap.
bool IsTapped(const Node& node, const Rect& box) {
    return (node.GetComponent<Pressable>() || node.GetComponent<KeepClear>() || node.GetComponent<Watched>()) &&
           Area(box) <= kLargestShare * Area(kScreenRect);
}

/// Whether the sprite is a gauge's track or fill: sliced at its two rounded ends alone, so that it stretches along the
/// bar and keeps its height, where a frame or a panel's ground is sliced all round and a band that fades out at its
/// ends keeps next to nothing of them.
bool IsGauge(const Sprite& sprite) {
    const SliceBorders slice = sprite.Slice();
    return slice.top <= 0 && slice.bottom <= 0 && std::min(slice.left, slice.right) >= kGaugeEnds * sprite.Size().y;
}

/// A picture that the player looks at: an icon or a portrait drawn from a sprite of its own, or a gauge; not a panel's
/// or a button's sliced frame, a plain colour, a glow or the ground of a page.
bool IsPicture(const UiSurface& surface, const Rect& box) {
    const Image* image = surface.node->GetComponent<Image>();
    return image && image->IsEnabled() && image->GetSprite() &&
           (image->GetSprite().Slice().IsEmpty() || IsGauge(image->GetSprite())) &&
           image->GetPaint().blend != BlendMode::Additive && image->Alpha() * surface.state.alpha >= kFaintest &&
           image->FillAmount() > 0 && Area(box) <= kLargestShare * Area(kScreenRect);
}

/// Where a figure drawn in the interface stands, such as the hero on its page: nothing if the surface draws none.
std::optional<Rect> DrawingBox(const UiSurface& surface) {
    const auto* skeleton = surface.node->GetComponent<Skeleton>();
    if (!skeleton || !skeleton->IsEnabled() || skeleton->Alpha() * surface.state.alpha < kFaintest) return std::nullopt;
    return surface.node->WorldTransform().Apply(skeleton->DrawnBounds()).Intersection(surface.state.clip);
}

/// Whether the surface is a picture of the interface that hides the field behind it there.
bool HidesTheField(const UiSurface& surface) {
    const Image* image = surface.node->GetComponent<Image>();
    return image && image->IsEnabled() && image->Alpha() * surface.state.alpha >= kHidesTheField;
}

std::vector<const WatchedOnTheField*>& OnTheField() {
    static std::vector<const WatchedOnTheField*> watched;
    return watched;
}

bool IsBackdrop(const UiSurface& surface, const Rect& box) {
    const Control* control = surface.node->GetComponent<Control>();
    return control && control->IsEnabled() && surface.state.blocksPointer &&
           Area(box) >= kBackdropShare * Area(kScreenRect);
}

/// Whether what lies beneath the backdrop still shows through it, dimmed.
bool LetsThrough(const UiSurface& surface) {
    const Image* image = surface.node->GetComponent<Image>();
    return image && image->IsEnabled() && image->GetColor().a * surface.state.alpha < kOpaque;
}

/// Whether the backdrop dims what lies beneath it so far that the player no longer reads it; a light shade, such as the
/// guide's while it waits for a touch, leaves it as readable as before.
bool Dims(const UiSurface& surface) {
    const Image* image = surface.node->GetComponent<Image>();
    return image && image->IsEnabled() && image->GetColor().a * surface.state.alpha >= kDimming;
}

const Node& ScreenOf(const Node& node) {
    const auto* screen = node.GetComponentInParent<Zun::UIBase>();
    return screen ? screen->GetNode() : node;
}

}  // namespace

namespace {

/// The panels drawn so far that hide what lies behind them: a page over the battle's buttons, say. A control's own
/// ground, drawn in front of it, hides none of it.
class Panels {
public:
    void Add(const Node& node, const Rect& box) { panels_.push_back({&node, box}); }
    bool Hide(const Node& node, const Rect& box) const {
        return std::ranges::any_of(panels_, [&](const Panel& panel) {
            return panel.box.Contains(box.min) && panel.box.Contains(box.max) && !panel.node->IsInside(node);
        });
    }

private:
    struct Panel {
        const Node* node;
        Rect box;
    };
    std::vector<Panel> panels_;
};

}  // namespace

ClearPlace ClearPlace::Beneath(const Node& message) {
    const Node& screen = ScreenOf(message);
    ClearPlace place;
    bool isBeneath = false;
    // Beneath a dimming backdrop only what the player watches is still read: the counts, as the rewards fly to them.
    bool isDimmed = false;
    Panels panels;
    const std::vector<UiSurface> surfaces = DrawList::UiFrontToBack(Scene::Current().Root());
    for (const UiSurface& surface : surfaces) {
        const Node& node = *surface.node;
        if (&node == &screen || node.IsInside(screen)) {
            isBeneath = true;
            continue;
        }
        if (!isBeneath || surface.state.alpha < kFaintest) continue;
        // A figure drawn in the interface stands where its drawing does, whatever the size of its node.
        const std::optional<Rect> drawing = DrawingBox(surface);
        const Rect box = drawing ? *drawing : node.WorldRect().Intersection(surface.state.clip);
        if (box.IsEmpty() || panels.Hide(node, box)) continue;
        if (HidesTheField(surface)) panels.Add(node, box);
        if (IsBackdrop(surface, box)) {
            if (!LetsThrough(surface)) break;
            isDimmed = isDimmed || Dims(surface);
            continue;
        }
        if (!isDimmed || node.GetComponentInParent<Watched>()) place.KeepSurface(surface, box, drawing.has_value());
    }
    if (isBeneath && !isDimmed) place.KeepTheFieldInSight(screen, surfaces);
    return place;
}

void ClearPlace::KeepSurface(const UiSurface& surface, const Rect& box, bool isDrawing) {
    const Node& node = *surface.node;
    const bool isWatched = node.GetComponentInParent<Watched>() != nullptr;
    if (const std::optional<Rect> text = TextBox(node)) {
        const bool isRead = isWatched || IsClosely(node, node.GetComponent<Label>()->PlainText());
        kept_.push_back({&node, text->Intersection(surface.state.clip), isRead ? kWatchedWeight : 1});
    } else if (isDrawing || IsTapped(node, box) || IsPicture(surface, box)) {
        kept_.push_back({&node, box, isWatched ? kWatchedWeight : 1});
    }
}

void ClearPlace::KeepTheFieldInSight(const Node& screen, std::span<const UiSurface> surfaces) {
    for (const WatchedOnTheField* figure : OnTheField()) {
        for (const Rect& drawn : figure->ScreenBoxes()) {
            const Rect box = drawn.Intersection(kScreenRect);
            const auto hides = [&](const UiSurface& surface) {
                return !surface.node->IsInside(screen) && HidesTheField(surface) && surface.Contains(box.Center());
            };
            if (!box.IsEmpty() && std::ranges::none_of(surfaces, hides)) kept_.push_back({&figure->GetNode(), box});
        }
    }
}

namespace {

/// Where a graphic of the field draws, in its node's space: a figure where it is fitted, a text where its letters
/// stand, however small its node (a damage number's has no size at all).
Rect DrawnBox(const Graphic& graphic) {
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&graphic)) return skeleton->DrawnBounds();
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) return label->LetterBox();
    return graphic.GetNode().LocalRect();
}

}  // namespace

std::vector<Rect> WatchedOnTheField::ScreenBoxes() const {
    const Transform toScreen = Camera::World().ToScreen();
    std::vector<Rect> boxes;
    for (const Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsEnabled() || !graphic->ActiveInHierarchy() || graphic->Alpha() < kFaintest) continue;
        // A light drawn over the figure, such as the column of a link, hides nothing of it.
        if (graphic->GetPaint().blend == BlendMode::Additive) continue;
        boxes.push_back(toScreen.Apply(graphic->GetNode().WorldTransform().Apply(DrawnBox(*graphic))));
    }
    return boxes;
}

void WatchedOnTheField::OnEnable() {
    OnTheField().push_back(this);
}

void WatchedOnTheField::OnDisable() {
    std::erase(OnTheField(), this);
}

void ClearPlace::Forget(const Node& node) {
    std::erase_if(kept_, [&](const Kept& kept) {
        return kept.node && (kept.node == &node || kept.node->IsInside(node) || node.IsInside(*kept.node));
    });
}

void ClearPlace::WatchControls() {
    for (Kept& kept : kept_) {
        if (kept.node && kept.node->GetComponent<Pressable>()) kept.weight = kWatchedWeight;
    }
}

float ClearPlace::Covered(const Rect& box, float enough) const {
    return CoveredBy(kept_, box, enough);
}

std::vector<ClearPlace::Kept> ClearPlace::AlongTheRow(float y, float height) const {
    // What overlaps the row by no more than a touch counts for no box in it, as in `CoveredBy`.
    const float bottom = y - height / 2;
    const float top = y + height / 2;
    std::vector<Kept> row;
    for (const Kept& kept : kept_) {
        if (std::min(top, kept.box.max.y) - std::max(bottom, kept.box.min.y) > kTouching) row.push_back(kept);
    }
    return row;
}

float ClearPlace::LeastCovered(std::span<const Kept* const> near, const Rect& box) {
    // The part off the screen, and on it the one thing that weighs most there, are counted at least, and apart.
    const Rect onScreen = box.Intersection(kScreenRect);
    float heaviest = 0;
    for (const Kept* kept : near) heaviest = std::max(heaviest, kept->weight * Area(onScreen.Intersection(kept->box)));
    return kWatchedWeight * (Area(box) - Area(onScreen)) + heaviest;
}

float ClearPlace::CoveredBy(std::span<const Kept> all, const Rect& box, float enough) {
    // A text on a button covers no more than the button alone, so each bit of the box counts once, at the weight of
    // the heaviest thing that it lies on. The box is cut along every edge of what it lies on and of the screen, so
    // that each cell lies wholly on or off each of them and is weighed whole: however thin a sliver, it counts.
    // A search weighs thousands of boxes: the lists are kept from one to the next rather than made anew each time.
    thread_local std::vector<float> xs;
    thread_local std::vector<float> ys;
    thread_local std::vector<const Kept*> near;
    thread_local std::vector<float> weights;
    xs.assign({box.min.x, box.max.x});
    ys.assign({box.min.y, box.max.y});
    near.clear();
    const auto cutAlong = [&](const Rect& edges) {
        for (const float x : {edges.min.x, edges.max.x}) {
            if (x > box.min.x && x < box.max.x) xs.push_back(x);
        }
        for (const float y : {edges.min.y, edges.max.y}) {
            if (y > box.min.y && y < box.max.y) ys.push_back(y);
        }
    };
    cutAlong(kScreenRect);
    for (const Kept& kept : all) {
        const Rect both = box.Intersection(kept.box);
        if (both.IsEmpty() || both.Width() <= kTouching || both.Height() <= kTouching) continue;
        near.push_back(&kept);
        cutAlong(kept.box);
    }
    if (const float least = LeastCovered(near, box); least >= enough * kSureMargin) return least;
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    WeighCells(near, xs, ys, weights);
    float covered = 0;
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const float weight = weights[row * (xs.size() - 1) + column];
            covered += weight * (xs[column + 1] - xs[column]) * (ys[row + 1] - ys[row]);
        }
        if (covered >= enough) return covered;
    }
    return covered;
}

void ClearPlace::WeighCells(std::span<const Kept* const> near, std::span<const float> xs, std::span<const float> ys,
                            std::vector<float>& weights) {
    // Each thing lies on a block of cells, those whose centres it holds, and lays its weight on them alone.
    const auto centres = [](std::span<const float> cuts, std::vector<float>& middles) {
        middles.clear();
        for (size_t at = 0; at + 1 < cuts.size(); ++at) middles.push_back((cuts[at] + cuts[at + 1]) / 2);
    };
    thread_local std::vector<float> across;
    thread_local std::vector<float> up;
    centres(xs, across);
    centres(ys, up);
    weights.assign(across.size() * up.size(), 0);
    for (size_t row = 0; row < up.size(); ++row) {
        for (size_t column = 0; column < across.size(); ++column) {
            if (!kScreenRect.Contains({across[column], up[row]}))
                weights[row * across.size() + column] = kWatchedWeight;
        }
    }
    const auto within = [](const std::vector<float>& middles, float from, float to) {
        return std::pair{std::ranges::lower_bound(middles, from) - middles.begin(),
                         std::ranges::upper_bound(middles, to) - middles.begin()};
    };
    for (const Kept* kept : near) {
        const auto [left, right] = within(across, kept->box.min.x, kept->box.max.x);
        const auto [bottom, top] = within(up, kept->box.min.y, kept->box.max.y);
        for (auto row = bottom; row < top; ++row) {
            for (auto column = left; column < right; ++column) {
                float& weight = weights[static_cast<size_t>(row) * across.size() + static_cast<size_t>(column)];
                weight = std::max(weight, kept->weight);
            }
        }
    }
}

std::optional<float> ClearPlace::ClearAlong(std::span<const Kept> row, float x, Vec2 size) {
    // The stretches of the row where the box's left edge may not stand, as it would overlap something by more than a
    // touch; the room left between them, on the screen.
    std::vector<std::pair<float, float>> blocked;
    for (const Kept& kept : row) {
        if (kept.box.Width() > kTouching)
            blocked.emplace_back(kept.box.min.x + kTouching - size.x, kept.box.max.x - kTouching);
    }
    std::ranges::sort(blocked);
    const float wanted = x - size.x / 2;
    const float lastLeft = kScreenRect.max.x - size.x;
    std::optional<float> best;
    const auto consider = [&](float from, float to) {
        if (to < from) return;
        // Off the ends of the room by a little where it is wide enough, so that rounding does not make a touch an
        // overlap.
        const float margin = std::min(kTouching / 2, (to - from) / 2);
        const float left = std::clamp(wanted, from + margin, to - margin);
        if (!best || std::abs(left - wanted) < std::abs(*best - wanted)) best = left;
    };
    float free = kScreenRect.min.x;
    for (const auto& [from, to] : blocked) {
        consider(free, std::min(from, lastLeft));
        free = std::max(free, to);
    }
    consider(free, lastLeft);
    if (!best) return std::nullopt;
    return *best + size.x / 2;
}

std::optional<Vec2> ClearPlace::NearestClear(Vec2 preferred, Vec2 size) const {
    const float lowest = kScreenRect.min.y + size.y / 2;
    const float highest = kScreenRect.max.y - size.y / 2;
    if (highest < lowest || size.x > kScreenRect.Width()) return std::nullopt;
    // The heights tried: the search's steps, and those at which the box stands just on or just under something, by
    // half a touch, or on an edge of the screen. Room between two things stands at one of the latter.
    std::vector<float> heights{lowest, highest};
    for (float distance = 0; distance <= kScreenRect.Height(); distance += kSearchStep) {
        heights.push_back(preferred.y + distance);
        heights.push_back(preferred.y - distance);
    }
    for (const Kept& kept : kept_) {
        heights.push_back(kept.box.max.y - kTouching / 2 + size.y / 2);
        heights.push_back(kept.box.min.y + kTouching / 2 - size.y / 2);
    }
    std::erase_if(heights, [&](float y) { return y < lowest || y > highest; });
    std::ranges::stable_sort(heights, {}, [&](float y) { return std::abs(y - preferred.y); });
    for (const float y : heights) {
        if (const std::optional<float> x = ClearAlong(AlongTheRow(y, size.y), preferred.x, size)) return Vec2{*x, y};
    }
    return std::nullopt;
}

namespace {

/// How many answers `Nearest` keeps: enough for a toast and the guide's speech at each of its sizes, asked in one
/// frame.
constexpr size_t kAnswersKept = 16;

}  // namespace

bool ClearPlace::Answers(const Answer& answer, Vec2 preferred, Vec2 size) const {
    const auto weighsTheSame = [](const Kept& one, const Kept& other) {
        return one.box == other.box && one.weight == other.weight;
    };
    return answer.preferred == preferred && answer.size == size &&
           std::ranges::equal(answer.kept, kept_, weighsTheSame);
}

Vec2 ClearPlace::Nearest(Vec2 preferred, Vec2 size) const {
    // Only the main thread lays out the interface; each thread keeps answers of its own all the same.
    thread_local std::vector<Answer> answers;
    thread_local size_t oldest = 0;
    for (const Answer& answer : answers) {
        if (Answers(answer, preferred, size)) return answer.centre;
    }
    Answer found{kept_, preferred, size, Search(preferred, size)};
    if (answers.size() < kAnswersKept) {
        answers.push_back(std::move(found));
        return answers.back().centre;
    }
    answers[oldest] = std::move(found);
    const Vec2 centre = answers[oldest].centre;
    oldest = (oldest + 1) % kAnswersKept;
    return centre;
}

Vec2 ClearPlace::Search(Vec2 preferred, Vec2 size) const {
    if (const std::optional<Vec2> clear = NearestClear(preferred, size)) return *clear;
    Vec2 best = preferred;
    float least = Covered(BoxAt(preferred, size));
    // A box narrower than the screen may also move sideways, as far as it stays on the screen: the nearest height
    // first, and at one height the place nearest to straight above or below.
    const float leftmost = kScreenRect.min.x + size.x / 2;
    const float rightmost = std::max(leftmost, kScreenRect.max.x - size.x / 2);
    const float reach = kScreenRect.Height();
    for (float distance = 0; least > 0 && distance <= reach; distance += kSearchStep) {
        for (const float sign : {1.0F, -1.0F}) {
            const float y = preferred.y + sign * distance;
            // Each place of the row is weighed against what lies across the row alone, and counts the same.
            const std::vector<Kept> row = AlongTheRow(y, size.y);
            // Every place of the row holds the middle that they all share: where that alone covers more than the best
            // found so far, no place of the row covers less, and the row is passed over.
            const Rect shared{{rightmost - size.x / 2, y - size.y / 2}, {leftmost + size.x / 2, y + size.y / 2}};
            if (!shared.IsEmpty() && CoveredBy(row, shared, least * kSureMargin) >= least * kSureMargin) continue;
            std::optional<Vec2> rowBest;
            float rowLeast = std::numeric_limits<float>::max();
            const auto tryAt = [&](float x) {
                const Vec2 centre{std::clamp(x, leftmost, rightmost), y};
                const float covered = CoveredBy(row, BoxAt(centre, size), rowLeast);
                if (covered < rowLeast) std::tie(rowBest, rowLeast) = std::pair{centre, covered};
                if (covered < least) std::tie(best, least) = std::pair{centre, covered};
            };
            for (float aside = 0; least > 0 && aside <= rightmost - leftmost; aside += kSideStep) {
                for (const float way : {1.0F, -1.0F}) {
                    const float x = preferred.x + way * aside;
                    if ((distance == 0 && aside == 0) || x < leftmost - kSideStep / 2 || x > rightmost + kSideStep / 2)
                        continue;
                    tryAt(x);
                }
            }
            // Room may lie between two places tried side by side: the best of the row is nudged along it to find it.
            const std::optional<Vec2> around = rowBest;
            for (float nudge = kSearchStep; around && least > 0 && nudge < kSideStep; nudge += kSearchStep) {
                for (const float way : {1.0F, -1.0F}) tryAt(around->x + way * nudge);
            }
        }
    }
    return best;
}

Vec2 SteadyPlace::Follow(const ClearPlace& place, Vec2 current, Vec2 preferred, Vec2 size) {
    const bool stays = Stays(place, ClearPlace::BoxAt(current, size));
    if (stays && covered_ == 0) return current;
    const Vec2 found = place.Nearest(preferred, size);
    const float covered = place.Covered(ClearPlace::BoxAt(found, size));
    if (stays && covered > 0) return current;
    Settle(covered);
    return found;
}

bool SteadyPlace::Stays(const ClearPlace& place, const Rect& box) {
    const float covered = place.Covered(box);
    if (covered > covered_) return false;
    covered_ = covered;
    return true;
}
