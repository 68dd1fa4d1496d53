#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail("Cannot write {}: {}", file.string(), SDL_GetError());
}
