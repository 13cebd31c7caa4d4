/*
 * Start-up steps for a host, each taking the parsed options. The headless run calls them in order:
 * the asset root is set and the application asked whether it can play, then the window opens, then
 * the picture loader is installed. Failures come back as text, which cannotStart prints as one
 * line and turns into the exit code.
 */
#include "host/HostSetup.h"

#include <cstdio>

#include "engine/bridge/HostBridge.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "host/HostMethods.h"

namespace host {

int cannotStart(const std::string& problem) {
    std::fprintf(stderr, "witchparty: %s\n", problem.c_str());
    return kExitCannotStart;
}

std::optional<std::string> unplayable(const HostOptions& options, const engine::Application& app) {
    // Set before the question, so that a check reading assets looks in the chosen folder.
    engine::setAssetRoot(options.assets);
    return app.unplayable();
}

void useAssets(const HostOptions& options) {
    engine::setAssetRoot(options.assets);
    engine::TextureCache::shared().installPictureLoader();
}

const char* versionText() { return WP_VERSION; }

std::unique_ptr<engine::Window> openWindow(const HostOptions& options, const engine::Application& app,
                                           bool offscreen, std::string& problem) {
    engine::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    // Offscreen drops fullscreen, so a too-large failure there names the size, as in "--window
    // 9000x9000 is too large: ".
    window.fullscreen = options.fullscreen && !offscreen;
    window.vsync = options.vsync;
    window.surface = app.surfaceAttributes();
    window.offscreen = offscreen;
    window.resizable = !offscreen;
    window.hidden = !offscreen; // shown once placed (placeOnDisplay)
    engine::WindowFailure failure;
    auto opened = engine::Window::open(window, &failure);
    if (opened) return opened;
    // Tested before offscreen, so both kinds of window get the size message.
    if (failure.kind == engine::WindowFailure::Kind::TooLarge) {
        problem = (window.fullscreen ? std::string("the full screen")
                                     : "--window " + std::to_string(window.width) + "x" + std::to_string(window.height)) +
                  " is too large: " + failure.message;
    } else if (offscreen) {
        problem = "no offscreen drawing: " + failure.message;
    } else if (failure.kind == engine::WindowFailure::Kind::NoDisplay) {
        problem = "no display to show the window on (" + failure.message + "); --headless runs without one";
    } else {
        problem = failure.message;
    }
    return nullptr;
}

void reportRewardIfAsked(const HostOptions& options) {
    // Tests presence, not value: a count of 0 is still reported.
    if (options.rewardReady) reportRewardReady(engine::HostBridge::shared(), *options.rewardReady);
}

} // namespace host
