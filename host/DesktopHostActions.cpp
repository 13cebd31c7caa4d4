#include "host/DesktopHostActions.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "host/PhotoFolder.h"
#include "host/Spawn.h"

namespace host {

namespace {

constexpr const char* kTitle = "Witch Party";

// Shows a dialog over the window; where the desktop cannot tie one to the
// window, a free-standing one. Gives the button chosen, or -1 with no dialog.
int showDialog(SDL_Window* window, const char* text, const SDL_MessageBoxButtonData* buttons, int count) {
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, kTitle, text, count, buttons, nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) == 0) return chosen;
    box.window = nullptr;
    if (window && SDL_ShowMessageBox(&box, &chosen) == 0) return chosen;
    engine::log(engine::LogPriority::Warning, "host", "cannot show the dialog \"%s\": %s", text, SDL_GetError());
    return -1;
}

void tell(SDL_Window* window, const std::string& text) {
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
    showDialog(window, text.c_str(), ok, 1);
}

bool askYesNo(SDL_Window* window, const char* question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    return showDialog(window, question, buttons, SDL_arraysize(buttons)) == 1;
}

bool photoWritten(const PhotoFolder& photos) {
    std::error_code ignored;
    return !photos.lastPath().empty() && std::filesystem::is_regular_file(photos.lastPath(), ignored);
}

// Opens the photo with a desktop program; when it cannot start or gives up,
// the player hears why, and that the photo is still there.
void openWith(const DesktopServices& s, std::vector<std::string> argv, const std::string& whenMissing) {
    if (!photoWritten(*s.photos)) {
        tell(s.window, "The photo could not be saved.");
        return;
    }
    const std::string message = whenMissing + "\nYour photo is saved here:\n" + s.photos->lastPath();
    std::string error;
    const auto child = spawnProgram(argv, error);
    if (!child) {
        engine::log(engine::LogPriority::Warning, "host", "%s", error.c_str());
        tell(s.window, message);
        return;
    }
    SDL_Window* window = s.window;
    s.children->watch(*child, [window, message](int exitStatus) {
        if (exitStatus != 0) tell(window, message);
    });
}

} // namespace

HostActions desktopHostActions(const DesktopServices& s) {
    HostActions actions;
    actions.showMessage = [s] {
        if (askYesNo(s.window, "Quit Witch Party?")) s.quit();
    };
    actions.getSDPictures = [s] { return s.photos->nextPath(); };
    actions.savePrintScreen = [s] {
        tell(s.window, photoWritten(*s.photos) ? "Your photo is saved here:\n" + s.photos->lastPath()
                                               : std::string("The photo could not be saved."));
    };
    actions.sendEmailPrintScreen = [s] {
        openWith(s, {"xdg-email", "--subject", "My Witch Party photo", "--attach", s.photos->lastPath()},
                 "No e-mail program could be opened.");
    };
    actions.sharePrintScreen = [s] {
        openWith(s, {"xdg-open", s.photos->lastPath()}, "No program could be found to show the photo.");
    };
    return actions;
}

} // namespace host
