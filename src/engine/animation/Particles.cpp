/*
 * Simulates and draws short-lived sprites. Play reseeds the random source and emits the burst;
 * Update then ages and moves the particles, removes the dead and emits by rate. Draw works out
 * size, colour and fade from each particle's age. Emission and living particles are separate: Stop
 * ends only the first, while OnDisable clears both.
 */
#include "engine/animation/Particles.h"

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Particles);

namespace {

constexpr int kMostParticles = 256;
constexpr float kFadeInShare = 0.1f;
constexpr float kFadeOutShare = 0.4f;

// Shared by the scene and started from a fixed seed, so the same order of Play calls hands out the
// same seeds.
struct ParticleSeeds {
    Random source{1};
};

Particles::Range ReadRange(const LayoutElement& element, const char* name, Particles::Range fallback) {
    const Vec2 range = element.Vector(name, {fallback.min, fallback.max});
    return {range.x, range.y};
}

}  // namespace

void Particles::Play() {
    // A call on an inactive node is dropped, not kept for later.
    if (!IsActiveAndEnabled()) return;
    random_.Seed(Scene::Current().Service<ParticleSeeds>().source.NextBits());
    // With no rate only the burst comes out.
    emitting_ = settings_.rate > 0;
    elapsed_ = owed_ = 0;
    Emit(settings_.burst);
}

void Particles::Configure(const LayoutElement& element) {
    Settings& s = settings_;
    s.sprite = Sprite::Find(element.String("sprite", "particles/spark"));
    s.burst = element.Int("burst");
    s.rate = element.Float("rate");
    s.seconds = element.Float("seconds");
    // The current value is the fallback, so a range that is left out keeps its default, such as
    // 0.6 for life.
    s.life = ReadRange(element, "life", s.life);
    s.speed = ReadRange(element, "speed", s.speed);
    s.angle = ReadRange(element, "angle", s.angle);
    s.size = ReadRange(element, "particle-size", s.size);
    s.spin = ReadRange(element, "spin", s.spin);
    s.grow = element.Float("end-scale", s.grow);
    s.gravity = element.Float("gravity");
    s.drag = element.Float("drag");
    s.trails = element.Bool("trails");
    s.playsOnEnable = element.Bool("autoplay", true);
    if (element.Has("color2")) s.secondColor = element.Tint("color2");
    SetColor(element.Tint("color"));
    SetBlend(element.Bool("additive", true) ? BlendMode::Additive : BlendMode::Normal);
}

void Particles::Draw(Painter& painter) {
    // Emit stored world positions for trails, so drawing has to use the same space.
    if (settings_.trails) painter.UseWorldSpace();
    const Vec2 shape = settings_.sprite.Size();
    // Size is the width, and the height follows the sprite: 100 by 50 at size 24 is drawn 24 by
    // 12. A sprite without width counts as square, which avoids dividing by zero.
    const float aspect = shape.x > 0 ? shape.y / shape.x : 1;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const Vec2 half = Vec2{1, aspect} * (particle.size * Lerp(1.f, settings_.grow, t) / 2);
        Paint paint = GetPaint();
        paint.color = Lerp(paint.color, settings_.secondColor.value_or(paint.color), particle.colorMix);
        // Opacity rises over the first tenth of life and falls over the last 0.4. It is half at t
        // = 0.05 and again at t = 0.8, and full from 0.1 to 0.6.
        paint.color.a *= std::min({1.f, t / kFadeInShare, (1 - t) / kFadeOutShare});
        painter.Draw(settings_.sprite, {-half, half}, Transform::From(particle.position, particle.rotation, {1, 1}),
                     paint);
    }
}

void Particles::OnEnable() {
    if (settings_.playsOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    if (!IsPlaying()) return;
    const float delta = Time::Delta();
    // The exponential makes drag slow a particle equally over the same time, however it is split
    // into frames. Zero drag gives a factor of 1.
    const float slowing = std::exp(-settings_.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * slowing - Vec2{0, settings_.gravity * delta};
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Removed before emitting, which makes room under the limit and keeps t below 1 in Draw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    elapsed_ += delta;
    // Fractions carry over between frames. A rate of 6 and a delta of 0.25 owe 1.5: one comes out,
    // 0.5 stays, and the next frame emits two. The cap bounds what one long frame can owe.
    owed_ = std::min(owed_ + settings_.rate * delta, float{kMostParticles});
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    // Tested after emitting, so the frame that reaches the end still emits its share.
    emitting_ = settings_.seconds <= 0 || elapsed_ < settings_.seconds;
}

void Particles::Emit(int count) {
    const Rect area = GetNode().LocalRect();
    // What doesn't fit under the limit is dropped, not put off.
    for (; count > 0 && std::ssize(particles_) < kMostParticles; --count) {
        const Vec2 place{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
        // Without spin a particle starts at rotation 0; otherwise it starts at a random angle.
        const float spin = Pick(settings_.spin);
        particles_.push_back({.position = settings_.trails ? GetNode().WorldTransform().Apply(place) : place,
                              .velocity = Vec2::FromAngle(Pick(settings_.angle)) * Pick(settings_.speed),
                              .life = std::max(Pick(settings_.life), Time::kFixedStep),
                              .size = Pick(settings_.size),
                              .rotation = spin == 0 ? 0 : Pick({0, 360}),
                              .spin = spin,
                              .colorMix = random_.NextFloat()});
    }
}
