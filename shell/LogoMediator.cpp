#include "shell/LogoMediator.h"


#include "assets/pictures/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "rooms/RoomFactory.h"
#include "toolkit/Navigation.h"
#include "toolkit/CoverPicture.h"
#include "shell/StartScene.h"
#include "toolkit/ADManager.h"

using namespace engine;

namespace {

// Seconds after the splash's first frame.
constexpr double kTitleReadAhead = 0.1;
constexpr double kProgramsBuilt = 0.3;
constexpr double kShown = 1.5;

} // namespace

Scene* LogoMediator::createScene() { return sceneWith(create()); }

LogoMediator* LogoMediator::create() {
    auto* layer = autoreleased(new LogoMediator());
    layer->setClassName("LogoMediator");
    return layer;
}

void LogoMediator::onEnter() {
    onRun();
    enterWithoutInput();
}

void LogoMediator::onRun() {
    ADManager::hideBanner();
    addChild(createCoverPicture(assets::kSplashPicture));
    // What comes later is made once the splash shows, each in a frame of
    // its own, so that its first frame only draws it: the title's pictures
    // start loading (it comes at the splash's end), then the rooms'
    // programs build while the picture stands still.
    runAction(Sequence::create({Delay::create(kTitleReadAhead), CallFunc::create([] {
                                    if (Navigation* navigation = Navigation::installed()) navigation->prepareTitle();
                                }),
                                Delay::create(kProgramsBuilt - kTitleReadAhead), CallFunc::create(buildRoomPrograms),
                                Delay::create(kShown - kProgramsBuilt), CallFunc::create([this] { endCallBack(); })}));
}

void LogoMediator::endCallBack() { Stage::shared().replaceScene(StartScene::createScene(false)); }
