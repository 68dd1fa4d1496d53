/*
 * Moves a pooled icon along steps that callers queue on one sequence. The first step asked for
 * begins the sequence, later ones join it, and completion runs the caller's action before the
 * sequence is killed and the icon recentred. Size and scale set here apply to the picture inside,
 * which leaves the node's own scale free for tweens.
 */
#include "screens/main/effects/RushObject.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/ConfigAsset.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(RushObject);

namespace {

constexpr float kRestSize = 100;

/// The place on a path at `progress` from 0 to 1; each leg takes the same time.
Vec2 PointOnPath(const std::vector<Vec2>& points, RushObject::PathType type, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // Needs two points or more. With 4 points, progress 0.5 gives 1.5, so leg 1 at its middle. At
    // progress 1 the cap keeps the last leg with `t` at 1, which is the end point.
    const int leg = std::min(static_cast<int>(progress * last), last - 1);
    const float t = progress * last - leg;
    const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    if (type == RushObject::PathType::Linear) return Lerp(at(0), at(1), t);

    // A Catmull-Rom curve, which passes through every point. The first and last legs lack an outer
    // neighbour, so `at` repeats the end point there.
    const Vec2 linear = at(1) - at(-1);
    const Vec2 square = at(-1) * 2 - at(0) * 5 + at(1) * 4 - at(2);
    const Vec2 cubic = (at(0) - at(1)) * 3 + at(2) - at(-1);
    return at(0) + (linear + (square + cubic * t) * t) * t / 2;
}

}  // namespace

Sequence RushObject::Sequence() {
    if (!_sequence.IsActive()) _sequence = ::Sequence(this);
    return _sequence;
}

void RushObject::ClearSequence() {
    OnEndMove();
    _sequence = {};
}

void RushObject::OnEndMove() {
    GetNode().SetAnchoredPosition({});
    _sequence.Kill();
}

void RushObject::OnReset() {
    // Undoes SyncScale, so the next user does not inherit the size of another counter's icon.
    SetLocalScale({1, 1});
    SetSize(kRestSize, kRestSize);
    GetNode().SetLocalPosition({});
}

void RushObject::SetLocalScale(Vec2 scale) {
    ImgIcon->GetNode().SetScale(scale);
}

void RushObject::SetSize(float width, float height) {
    ImgIcon->GetNode().SetSize({width, height});
}

void RushObject::SyncScale(const Node& rect) {
    SetSize(rect.Size().x, rect.Size().y);
    SetLocalScale(rect.Scale());
}

void RushObject::DrawInfo(Config::TYPE_ITEM typeItem, int index) {
    DrawInfo(UtilityUI::ItemImg(typeItem, index));
}

void RushObject::DrawInfo(std::string_view key) {
    DrawInfo(Config::GetUIImage(key));
}

void RushObject::DrawInfo(Sprite sprite) {
    ImgIcon->SetSprite(sprite);
}

Image& RushObject::GetIconImage() const {
    return *ImgIcon;
}

void RushObject::MoveTo(const Node& start, const Node& end, float duration, Ease ease, Action OnMoveCompleted) {
    MoveTo(start.WorldPosition(), end.WorldPosition(), duration, ease, std::move(OnMoveCompleted));
}

void RushObject::MoveTo(Vec2 startPos, Vec2 endPos, float duration, Ease ease, Action OnMoveCompleted) {
    GetNode().SetWorldPosition(startPos);
    Sequence().Append(Tweens::MoveWorld(GetNode(), endPos, duration).SetEase(ease));
    SetComplete(std::move(OnMoveCompleted));
}

RushObject& RushObject::MoveToPath(float duration, Ease ease, PathType pathType, std::vector<Vec2> points) {
    if (points.empty()) return *this;
    // The start of the path is read when this step begins, not when it is queued, because earlier
    // steps may have moved the icon by then. Adding it also gives PointOnPath the two points it
    // needs.
    const auto begin = [this, pathType, points = std::move(points)]() -> Tween::Apply {
        std::vector<Vec2> path = points;
        path.insert(path.begin(), GetNode().WorldPosition());
        return [this, pathType, path](float progress) {
            GetNode().SetWorldPosition(PointOnPath(path, pathType, progress));
        };
    };
    Sequence().Append(Tween(this, duration, begin).SetEase(ease));
    return *this;
}

RushObject& RushObject::SetInterval(float seconds) {
    Sequence().AppendInterval(seconds);
    return *this;
}

void RushObject::SetComplete(Action OnMoveCompleted) {
    Sequence().OnComplete([this, OnMoveCompleted = std::move(OnMoveCompleted)] {
        if (OnMoveCompleted) OnMoveCompleted();
        // Comes after the action, so a move begun on this same icon from inside the action would
        // be ended here.
        ClearSequence();
    });
}
