/*
 * Decodes the icon asset, wraps its pixels in an SDL surface and hands that to the window; if
 * either of the first two steps fails, the window is left as it was.
 */
#include "host/WindowIcon.h"

#include <SDL.h>

#include "assets/desktop/names.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"

namespace host {

bool showWindowIcon(SDL_Window* window) {
    auto icon = engine::readPngAsset(assets::kWindowIcon);
    if (!icon) return false;
    // The surface borrows the decoded pixels, so icon must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::log(engine::LogPriority::Warning, "host", "the window icon \"%s\": %s", assets::kWindowIcon,
                    SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, surface); // SDL keeps a copy
    SDL_FreeSurface(surface);
    return true;
}

} // namespace host
