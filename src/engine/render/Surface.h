/*
 * Gives each SDL surface one owner, which frees it through `SurfaceDeleter`.
 */
#pragma once

#include <memory>

struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
