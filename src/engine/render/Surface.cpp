/*
 * Frees an SDL surface when its owning pointer lets it go.
 */
#include "engine/render/Surface.h"

#include <SDL_surface.h>

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
