#pragma once
// The desktop's dialogs for the player, over the game's window (or free-
// standing where the desktop cannot tie them to it). Both wait for the
// player; a desktop that can show no dialog gets one log line instead.

#include <string>
#include <vector>

struct SDL_Window;

namespace host {

// A message with an OK button. `window` may be null.
void tellPlayer(SDL_Window* window, const std::string& text);
// A question with No and Yes buttons; true only for Yes.
bool askPlayer(SDL_Window* window, const std::string& question);
// A question with these buttons, left to right, the last one also taken by
// Escape; gives the index of the one chosen, or -1 when no dialog could be shown.
int askChoice(SDL_Window* window, const std::string& question, const std::vector<std::string>& buttons);

} // namespace host
