#include "engine/collision/Colliders.h"

#include "engine/scene/Scene.h"

REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CircleTrigger);

namespace {

struct EnabledCapsules {
    std::vector<Handle<CapsuleCollider>> all;
};

struct Segment {
    Vec2 from;
    Vec2 to;

    float DistanceTo(Vec2 point) const {
        const Vec2 span = to - from;
        const float along = span == Vec2{} ? 0 : std::clamp(Dot(point - from, span) / span.SqrLength(), 0.f, 1.f);
        return Distance(point, from + span * along);
    }
    float SideOf(Vec2 point) const { return Dot({from.y - to.y, to.x - from.x}, point - from); }
    bool Separates(const Segment& other) const { return SideOf(other.from) * SideOf(other.to) < 0; }
};

float Gap(const Segment& a, const Segment& b) {
    if (a.Separates(b) && b.Separates(a)) return 0;
    return std::min({a.DistanceTo(b.from), a.DistanceTo(b.to), b.DistanceTo(a.from), b.DistanceTo(a.to)});
}

}  // namespace

bool CapsuleCollider::IsTouchedBy(Vec2 from, Vec2 to, float radius) const {
    const Rect box = GetNode().WorldTransform().Apply(Rect{offset - size / 2, offset + size / 2});
    const float rounding = std::min(box.Width(), box.Height()) / 2;
    const Vec2 inset{rounding, rounding};
    return Gap({box.min + inset, box.max - inset}, {from, to}) <= rounding + radius;
}

void CapsuleCollider::OnEnable() {
    auto& all = Scene::Current().Service<EnabledCapsules>().all;
    std::erase(all, Handle<CapsuleCollider>());
    all.emplace_back(this, WhileEnabled());
}

void CircleTrigger::OnEnable() {
    lastPosition_.reset();
    touching_.clear();
    Scene::Current().On(Phase::FixedStep).Subscribe(WhileEnabled(), [this] { Sweep(); });
}

void CircleTrigger::Sweep() {
    const Vec2 position = GetNode().WorldPosition();
    const Vec2 from = std::exchange(lastPosition_, position).value_or(position);
    const auto touchedBefore = std::exchange(touching_, {});
    for (const auto& capsule : Scene::Current().Service<EnabledCapsules>().all) {
        if (capsule && capsule->IsTouchedBy(from, position, radius)) touching_.push_back(capsule);
    }

    const Owner thisFlight = WhileEnabled();
    for (const auto& capsule : std::vector(touching_)) {
        const bool isNew = std::find(touchedBefore.begin(), touchedBefore.end(), capsule) == touchedBefore.end();
        if (isNew && capsule && thisFlight.IsAlive()) OnEnter.Emit(capsule.Get());
    }
}
