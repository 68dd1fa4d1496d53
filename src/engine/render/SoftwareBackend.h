#pragma once

#include "engine/render/RendererBackend.h"

/// SDL's own software renderer: large quads go to it in tiles with the texels that it takes off given back, as
/// `SoftwareTiles` says, and what was kept is laid by copies of whole pixels. It draws the ground in full and holds no
/// interface.
class SoftwareBackend : public RendererBackend {
public:
    SoftwareBackend();

    void Send(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads) const override;
    void Lay(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GroundPiece> pieces,
             std::span<const Vertex> corners) const override;
};
