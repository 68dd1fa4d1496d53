#include "engine/render/SoftwareBackend.h"

#include <SDL_render.h>

#include <cmath>
#include <vector>

#include "engine/render/SoftwareTiles.h"

namespace {

DeviceRules SoftwareRules() {
    // It copies a box of a texture by its texture coordinates rounded to whole texels, which would set what is laid
    // from a kept texture a pixel apart over part of the window, and a quad of the ground cut by the edge of a strip a
    // texel apart from the same quad cut by the window's. Its copies of whole pixels are exact.
    DeviceRules rules;
    rules.keepsGround = false;
    rules.holdsInterface = false;
    return rules;
}

}  // namespace

SoftwareBackend::SoftwareBackend() : RendererBackend(SoftwareRules()) {}

void SoftwareBackend::Send(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads) const {
    std::vector<Vertex> tiles;
    SoftwareTiles::Cut(quads, tiles);
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0)
        SoftwareTiles::GiveBackFarTexels(tiles, {static_cast<float>(width), static_cast<float>(height)});
    SendGeometry(renderer, texture, tiles);
}

void SoftwareBackend::Lay(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GroundPiece> pieces,
                          std::span<const Vertex>) const {
    for (const auto& [box, shift] : pieces) {
        const SDL_Rect to{NearestPixel(box.min.x), NearestPixel(box.min.y), NearestPixel(box.Width()),
                          NearestPixel(box.Height())};
        const SDL_Rect from{to.x + NearestPixel(shift.x), to.y + NearestPixel(shift.y), to.w, to.h};
        SDL_RenderCopy(renderer, texture, &from, &to);
    }
}
