#pragma once
// The desktop's answers to the game's host methods: dialogs for the player,
// the user's pictures folder, the desktop's mail composer (xdg-email) and
// picture viewer (xdg-open), started with their arguments, never through a
// shell. The mail program opens only past the grown-up gate; the photo is
// saved before either way. When a program is missing or gives up, the
// player is told, and where the photo is.

#include <functional>
#include <string>

#include "host/HostMethods.h"

namespace host {

class ChildWatch;
class PhotoFolder;

struct DesktopServices {
    std::function<void(const std::string&)> tell; // shows the player a message
    std::function<bool(const std::string&)> ask;  // asks a yes/no question; true for yes
    std::function<void()> quit;                   // ends the program after this frame
    std::function<bool()> askGrownUp;             // the grown-up gate; true once a grown-up passed it
    ChildWatch* children = nullptr; // hears when a desktop program gives up; outlives the actions
    PhotoFolder* photos = nullptr;  // where photos go; outlives the actions
};

HostActions desktopHostActions(const DesktopServices& services);

} // namespace host
