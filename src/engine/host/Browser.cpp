/*
 * SDL opens the address; a nonzero result becomes a logged warning.
 */
#include "engine/host/Browser.h"

#include <SDL.h>

#include "engine/core/Log.h"

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}
