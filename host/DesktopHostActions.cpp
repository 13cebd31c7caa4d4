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

void tell(SDL_Window* window, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, text.c_str(), window) != 0) {
        engine::log(engine::LogPriority::Info, "host", "%s", text.c_str());
    }
}

bool askYesNo(SDL_Window* window, const char* question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, kTitle, question, SDL_arraysize(buttons),
                                 buttons, nullptr};
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        engine::log(engine::LogPriority::Warning, "host", "cannot ask \"%s\": %s", question, SDL_GetError());
        return false;
    }
    return chosen == 1;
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
