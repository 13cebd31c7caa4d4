/*
 * Shows blocking SDL message boxes and hands back the id of the button chosen. The public
 * functions lay out the buttons and read the result; showDialog does the showing, the second try
 * and the logging.
 */
#include "host/Dialogs.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace host {

namespace {

constexpr const char* kTitle = "Witch Party";

// Gives the button chosen, or -1 when no dialog could be shown.
int showDialog(SDL_Window* window, const std::string& text, const SDL_MessageBoxButtonData* buttons, int count,
               Uint32 order = 0) {
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | order, window, kTitle, text.c_str(), count, buttons, nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) == 0) return chosen;
    // Second try without a parent window, for desktops that refuse the tie; with no window given
    // it would repeat the first try, so it is skipped.
    box.window = nullptr;
    if (window && SDL_ShowMessageBox(&box, &chosen) == 0) return chosen;
    engine::log(engine::LogPriority::Warning, "host", "cannot show the dialog \"%s\": %s", text.c_str(), SDL_GetError());
    return -1;
}

} // namespace

void tellPlayer(SDL_Window* window, const std::string& text) {
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
    showDialog(window, text, ok, 1);
}

bool askPlayer(SDL_Window* window, const std::string& question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    // No is 0 and a failed dialog is -1, so both count as a no.
    return showDialog(window, question, buttons, SDL_arraysize(buttons)) == 1;
}

int askChoice(SDL_Window* window, const std::string& question, const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Uint32 flags = i + 1 == buttons.size() ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0;
        // The id is the index in `buttons`. The label is borrowed from there, not copied, which
        // holds because `buttons` outlives the blocking call.
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    return showDialog(window, question, data.data(), static_cast<int>(data.size()),
                      SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT);
}

} // namespace host
