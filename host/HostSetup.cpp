#include "host/HostSetup.h"

#include "engine/bridge/HostBridge.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "host/HostMethods.h"

namespace host {

void useAssets(const HostOptions& options) {
    engine::setAssetRoot(options.assets.empty() ? WP_ASSET_ROOT : options.assets);
    engine::TextureCache::shared().installPictureLoader();
}

const char* versionText() { return WP_VERSION; }

std::unique_ptr<engine::Window> openWindow(const HostOptions& options, const engine::Application& app,
                                           bool offscreen) {
    engine::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen && !offscreen;
    window.surface = app.surfaceAttributes();
    window.offscreen = offscreen;
    return engine::Window::open(window);
}

void reportRewardIfAsked(const HostOptions& options) {
    if (options.rewardReady) reportRewardReady(engine::HostBridge::shared(), *options.rewardReady);
}

} // namespace host
