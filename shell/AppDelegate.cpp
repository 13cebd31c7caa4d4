#include "shell/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "shell/EssentialFiles.h"
#include "shell/LogoMediator.h"
#include "shell/ScreenNavigation.h"
#include "toolkit/ADManager.h"

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const { return {8, 8, 8, 8, 24, 8}; }

std::optional<std::string> AppDelegate::unplayable() const { return damagedEssentialFile(); }

bool AppDelegate::launchFinished() {
    engine::Stage::shared().setFrameInterval(1.0 / 60.0);
    engine::Stage::shared().runScene(LogoMediator::createScene());
    return true;
}

std::unique_ptr<engine::Application> witchPartyMain() {
    engine::log(engine::LogPriority::Debug, "main", "Witch Party native library started");
    ADManager::registerNatives();
    Navigation::install(std::make_unique<ScreenNavigation>());
    return std::make_unique<AppDelegate>();
}
