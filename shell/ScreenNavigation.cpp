#include "shell/ScreenNavigation.h"

#include "engine/core/Stage.h"
#include "shell/GameScene.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"

using engine::Stage;

// The true makes the title hide the banner, which the splash's own way to the title does not ask
// for.
void ScreenNavigation::toTitle() { Stage::shared().replaceScene(StartScene::createScene(true)); }

void ScreenNavigation::toStreet() { Stage::shared().replaceScene(SelectScene::createScene()); }

void ScreenNavigation::toRoom(HouseIndex index) { Stage::shared().replaceScene(GameScene::createScene(index)); }
