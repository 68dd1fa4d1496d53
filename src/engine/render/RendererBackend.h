#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/plan/DeviceRules.h"
#include "engine/render/plan/GroundPlan.h"
#include "engine/render/plan/Quads.h"

struct SDL_Renderer;

/// How the batcher hands what the planner decided to one of SDL's renderers: where its rasteriser places corners, how
/// quads and the boxes of kept textures reach it, and what it may keep. This one draws quads as they are given; GL's
/// and SDL's own software renderer's each do something of their own.
class RendererBackend {
public:
    /// The backend of the renderer that SDL names so.
    static std::unique_ptr<RendererBackend> For(std::string_view renderer);

    RendererBackend() = default;
    virtual ~RendererBackend() = default;
    RendererBackend(const RendererBackend&) = delete;
    RendererBackend& operator=(const RendererBackend&) = delete;

    /// What the planner may keep on this renderer.
    const DeviceRules& Rules() const { return rules_; }
    /// Where the device's rasteriser places a corner, before anything is worked out from where it lies.
    virtual Vec2 Place(Vec2 position) const { return position; }
    /// Hands `quads`, each four corners in order round it, from `texture` to the device, with the clip and blending
    /// already set.
    virtual void Send(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads) const;
    /// Lays `pieces` of `texture`, a texture of the window's size, over the window; `corners` are the same as quads.
    virtual void Lay(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GroundPiece> pieces,
                     std::span<const Vertex> corners) const;

    /// A texture of window `size` to draw into and to lay over the window; with `weighted`, one that blends colour
    /// already weighted by its cover as it is laid. None, when the device cannot make it so.
    static SDL_Texture* MakeTarget(SDL_Renderer* renderer, Vec2 size, bool weighted);
    /// Later drawing goes into `texture`, or into the window when it is null. Returns whether the device does so.
    virtual bool DrawInto(SDL_Renderer* renderer, SDL_Texture* texture) const;
    /// How a texture made by `MakeTarget` is laid: as it is, or blending colour weighted by its cover.
    static void BlendLaid(SDL_Texture* texture, bool weighted);

protected:
    explicit RendererBackend(DeviceRules rules) : rules_(rules) {}
    /// Hands quads over as SDL's geometry, two triangles to a quad.
    static void SendGeometry(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads);

private:
    DeviceRules rules_;
};
