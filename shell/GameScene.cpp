#include "shell/GameScene.h"

#include "engine/input/InputDispatcher.h"
#include "framework/GameDropMediator.h"
#include "rooms/RoomFactory.h"

using namespace engine;

Scene* GameScene::createScene(int houseIndex) {
    _houseIndex = static_cast<HouseIndex>(houseIndex);
    return sceneWith(create());
}

GameScene* GameScene::create() { return initialised(new GameScene()); }

GameScene::~GameScene() {
    // The class-level reference must not outlive the room it names.
    for (Node* child : children()) {
        if (child == gameMediator) gameMediator = nullptr;
    }
}

bool GameScene::init() {
    setClassName("GameScene");
    initRoomContent();
    return true;
}

void GameScene::initRoomContent() {
    GameDropMediator* room = createRoom(_houseIndex);
    if (!room) return;
    gameMediator = room;
    addChild(room);
}

void GameScene::onEnter() {
    // Takes every touch and does nothing with it; the room's own listener
    // (in front) does the work.
    auto* listener = TouchListener::create();
    listener->onBegan = [](Touch*) { return true; };
    InputDispatcher::shared().addListener(listener, this);
    Layer::onEnter();
}
