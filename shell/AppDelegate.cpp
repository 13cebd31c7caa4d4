#include "shell/AppDelegate.h"

#include "assets/pictures/names.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Pictures.h"
#include "shell/EssentialFiles.h"
#include "shell/LogoMediator.h"
#include "shell/ScreenNavigation.h"
#include "toolkit/ADManager.h"

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8}; }

std::optional<std::string> AppDelegate::unplayable() const { return damagedEssentialFile(); }

bool AppDelegate::launchFinished() {
    engine::Stage::shared().setFrameInterval(1.0 / 60.0);
    // The screens are drawn for 4:3 and stretch their playing fields up to
    // 16:9; a window of another shape letterboxes them.
    engine::Stage::shared().setViewShapes({4.0f / 3.0f, 16.0f / 9.0f});
    // Night sky around the view on screens of another shape, on every screen.
    engine::Pictures::shared().keep({assets::kBarTile});
    engine::Stage::shared().setBarPicture(assets::kBarTile);
    engine::Stage::shared().runScene(LogoMediator::createScene());
    return true;
}

std::unique_ptr<engine::Application> witchPartyMain() {
    engine::log(engine::LogPriority::Debug, "main", "Witch Party native library started");
    ADManager::registerNatives();
    // Installed before the application object exists, so it is in place when the first scene runs.
    Navigation::install(std::make_unique<ScreenNavigation>());
    return std::make_unique<AppDelegate>();
}
