#include "host/DesktopHostActions.h"

#include <vector>

#include "engine/base/Log.h"
#include "host/PhotoFolder.h"
#include "host/Spawn.h"

namespace host {

namespace {

std::string savedHere(const PhotoFolder& photos) { return "Your photo is saved here:\n" + photos.lastPath(); }

// Opens the photo with a desktop program; when it cannot start or gives up,
// the player hears why, and that the photo is still there.
void openWith(const DesktopServices& s, std::vector<std::string> argv, const std::string& whenMissing) {
    if (!s.photos->lastWritten()) {
        s.tell(kPhotoNotSaved);
        return;
    }
    const std::string message = whenMissing + "\n" + savedHere(*s.photos);
    std::string error;
    const auto child = spawnProgram(argv, error);
    if (!child) {
        engine::log(engine::LogPriority::Warning, "host", "%s", error.c_str());
        s.tell(message);
        return;
    }
    s.children->watch(*child, [tell = s.tell, message](int exitStatus) {
        if (exitStatus != 0) tell(message);
    });
}

} // namespace

HostActions desktopHostActions(const DesktopServices& s) {
    HostActions actions;
    actions.showMessage = [s] {
        if (s.ask("Quit Witch Party?")) s.quit();
    };
    actions.getSDPictures = [s] { return s.photos->nextPath(); };
    actions.savePrintScreen = [s] { s.tell(s.photos->lastWritten() ? savedHere(*s.photos) : kPhotoNotSaved); };
    actions.sendEmailPrintScreen = [s] {
        // The photo is on disk already; only the mail waits for a grown-up.
        // With no photo there is nothing to ask about: openWith says so.
        if (s.photos->lastWritten() && !s.askGrownUp()) return;
        openWith(s, {"xdg-email", "--subject", "My Witch Party photo", "--attach", s.photos->lastPath()},
                 "No e-mail program could be opened.");
    };
    actions.sharePrintScreen = [s] {
        openWith(s, {"xdg-open", s.photos->lastPath()}, "No program could be found to show the photo.");
    };
    return actions;
}

} // namespace host
