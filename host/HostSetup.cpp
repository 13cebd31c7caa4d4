#include "host/HostSetup.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "assets/pictures/names.h"
#include "assets/title/names.h"
#include "engine/bridge/HostBridge.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "host/HostMethods.h"

namespace host {

int cannotStart(const std::string& problem) {
    std::fprintf(stderr, "witchparty: %s\n", problem.c_str());
    return kExitCannotStart;
}

std::string assetFolder(const HostOptions& options) { return options.assets.empty() ? WP_ASSET_ROOT : options.assets; }

std::optional<std::string> startupProblem(const HostOptions& options) {
    namespace fs = std::filesystem;
    const std::string folder = assetFolder(options);
    const std::string named = "the asset folder \"" + folder + "\"";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) return named + " does not exist";
    if (!fs::is_directory(status)) return named + " is not a folder";
    // The files the game starts with: a folder with none of them is some
    // other folder, not a damaged asset root (which the game gets through,
    // a log line per missing file).
    constexpr std::array kStartFiles = {assets::kSplashPicture, assets::kLoadingPicture, assets::kTitleLayout};
    for (const char* file : kStartFiles) {
        if (fs::is_regular_file(fs::path(folder) / file, error)) return std::nullopt;
    }
    return named + " holds none of the game's files (such as \"" + kStartFiles[0] +
           "\"); the build makes them in build/assets";
}

void useAssets(const HostOptions& options) {
    engine::setAssetRoot(assetFolder(options));
    engine::TextureCache::shared().installPictureLoader();
}

const char* versionText() { return WP_VERSION; }

std::unique_ptr<engine::Window> openWindow(const HostOptions& options, const engine::Application& app,
                                           bool offscreen, std::string& problem) {
    engine::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen && !offscreen;
    window.vsync = options.vsync;
    window.surface = app.surfaceAttributes();
    window.offscreen = offscreen;
    engine::WindowFailure failure;
    auto opened = engine::Window::open(window, &failure);
    if (opened) return opened;
    if (offscreen) {
        problem = "no offscreen drawing: " + failure.message;
    } else if (failure.kind == engine::WindowFailure::Kind::NoDisplay) {
        problem = "no display to show the window on (" + failure.message + "); --headless runs without one";
    } else {
        problem = failure.message;
    }
    return nullptr;
}

void reportRewardIfAsked(const HostOptions& options) {
    if (options.rewardReady) reportRewardReady(engine::HostBridge::shared(), *options.rewardReady);
}

} // namespace host
