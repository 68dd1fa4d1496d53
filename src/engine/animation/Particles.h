#pragma once

#include "engine/core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// Emits sprites from its node's rectangle, in the UI or in the world. They never draw on the game's random source.
class Particles : public Graphic {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    struct Settings {
        Sprite sprite;
        int burst = 0;      ///< Emitted at once by `Play`.
        float rate = 0;     ///< Emitted each second after that.
        float seconds = 0;  ///< How long the rate holds; 0 is until stopped.
        Range life{0.6f, 0.6f};
        Range speed;
        Range angle{0, 360};
        Range size{24, 24};
        Range spin;
        float grow = 1;  ///< The size at death, as a factor of the size at birth.
        float gravity = 0;
        float drag = 0;
        std::optional<Color> secondColor;  ///< Each particle gets a mix of this and the graphic's colour.
        bool trails = false;               ///< Particles stay where they were emitted when the node moves.
        bool playsOnEnable = true;
    };

    /// Starts emitting, from the burst on, while the node is active.
    void Play();
    /// Lets the living particles run out.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Configure(const LayoutElement& element) override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;
        float size;
        float rotation;
        float spin;
        float colorMix;
        float age = 0;
    };

    void Update() override;
    void Emit(int count);
    float Pick(Range range) { return random_.Range(range.min, range.max); }

    Settings settings_;
    std::vector<Particle> particles_;
    Random random_{0};
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};
