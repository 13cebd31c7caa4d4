#include "shell/LogoMediator.h"


#include "assets/pictures/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "toolkit/Navigation.h"
#include "toolkit/CoverPicture.h"
#include "shell/StartScene.h"
#include "toolkit/ADManager.h"

using namespace engine;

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
    if (Navigation* navigation = Navigation::installed()) navigation->prepareTitle(); // it comes at the splash's end
    runAction(Sequence::create({Delay::create(1.5), CallFunc::create([this] { endCallBack(); })}));
}

void LogoMediator::endCallBack() { Stage::shared().replaceScene(StartScene::createScene(false)); }
