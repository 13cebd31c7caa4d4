/*
 * Builds a room from a background picture with a present in front, and lets the player drag the
 * present. A press on it sets the click target, a later move makes that the drop target and calls
 * onBegin, further moves go to onMove, and the release ends with onEnd.
 */
#include "rooms/PlainRoom.h"

#include <cmath>

#include "assets/rooms/names.h"
#include "engine/core/Stage.h"
#include "engine/input/Listeners.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

PlainRoom* PlainRoom::create(const char* picture, bool hideToggle) {
    auto* room = autoreleased(new PlainRoom());
    room->setClassName("PlainRoom");
    const Size window = Stage::shared().windowSize();
    Sprite* view = Sprite::create(picture);
    view->setPosition(window.width * 0.5f, window.height * 0.5f);
    view->setScale(GameOther::getWindowBigScale());
    room->addChild(view);
    room->present_ = Sprite::create(assets::kRoomPresent);
    room->present_->setName("present");
    room->present_->setPosition(window.width * 0.5f, window.height * 0.22f);
    room->present_->setScale(GameOther::getWindowSmallScale());
    room->addChild(room->present_);
    room->createMenuLayer(hideToggle);
    ADManager::showBanner();
    return room;
}

bool PlainRoom::onTouchBegan(Touch* touch) {
    // While either target is set, a new touch is refused, so a second finger cannot take over.
    if (getClickTargetNode() || getDropTargetNode()) return false;
    // The menu is tried first; a touch it takes never reaches the present.
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    touchBegin_ = touch->location();
    if (GameOther::getIsClickRectNode(present_, touch->location(), 20, false)) setClickTargetNode(present_);
    setMenuLayerTouch(touch);
    return true;
}

void PlainRoom::onTouchMoved(Touch* touch) {
    if (getDropTargetNode()) {
        onMove(touch);
    } else if (getClickTargetNode() && std::fabs(touch->location().x - touchBegin_.x) < 50) {
        // Only the sideways distance from the press counts: pressed at x 300, a move to 340 starts
        // the drag, one to 360 does not.
        setDropTargetNode(getClickTargetNode());
        onBegin(touch);
    }
}

void PlainRoom::onTouchEnded(Touch* touch) {
    // A tap without a drag also sets the click target, and leaving it set would block the next
    // touch.
    setClickTargetNode(nullptr);
    onEnd(touch);
}

void PlainRoom::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void PlainRoom::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}
