#pragma once
// The game's icon on its window (the taskbar, the window switcher), read
// from the asset root.

struct SDL_Window;

namespace host {

// Gives the window the icon picture. A missing or broken picture leaves it
// without one, after the one log line that names the file; gives whether
// the icon was set.
bool showWindowIcon(SDL_Window* window);

} // namespace host
