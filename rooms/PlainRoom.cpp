#include "rooms/PlainRoom.h"

#include "engine/core/Stage.h"
#include "engine/input/Listeners.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

PlainRoom* PlainRoom::create(const char* picture, bool hideToggle) {
    auto* room = autoreleased(new PlainRoom());
    room->setClassName("PlainRoom");
    Sprite* view = Sprite::create(picture);
    const Size window = Stage::shared().windowSize();
    view->setPosition(window.width * 0.5f, window.height * 0.5f);
    view->setScale(GameOther::getWindowBigScale());
    room->addChild(view);
    room->createMenuLayer(hideToggle);
    ADManager::showBanner();
    return room;
}

bool PlainRoom::onTouchBegan(Touch* touch) {
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    setMenuLayerTouch(touch);
    return true;
}

void PlainRoom::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}
