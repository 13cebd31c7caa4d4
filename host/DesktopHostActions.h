#pragma once
// The desktop's answers to the game's host methods: real dialogs, the
// user's pictures folder, the desktop's mail composer and picture viewer.

#include <functional>

#include "host/HostMethods.h"

struct SDL_Window;

namespace host {

class ChildWatch;
class PhotoFolder;

struct DesktopServices {
    SDL_Window* window = nullptr;  // parent of the dialogs; may be null
    std::function<void()> quit;    // ends the program after this frame
    ChildWatch* children = nullptr; // hears when the mail composer gives up; outlives the actions
    PhotoFolder* photos = nullptr;  // where photos go; outlives the actions
};

HostActions desktopHostActions(const DesktopServices& services);

} // namespace host
