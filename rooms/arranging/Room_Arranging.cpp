// The party room: creation in both modes, the routing of touches and keys,
// and what happens when it leaves the stage.

#include "rooms/arranging/Room_Arranging.h"

#include <cmath>

#include "assets/arranging/names.h"
#include "assets/sounds/names.h"
#include "engine/input/Listeners.h"
#include "framework/GameData.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

Room_Arranging* Room_Arranging::room_arrangingInstance = nullptr;

Room_Arranging* Room_Arranging::create() { return initialised(new Room_Arranging()); }

// The layouts must be loaded first, since both modes and the clouds work on the nodes they leave
// in the members. _isParty is read here once, and the touch and exit methods go by party_.
bool Room_Arranging::init() {
    party_ = _isParty;
    GameSoundManager::getInstance()->playBgSound(assets::kPartyMusic);
    loadLayouts();
    if (party_) {
        if (Node* front = _firstLayer ? _firstLayer->childByName(assets::kPartyFrontLayerNode) : nullptr) {
            front->setLocalZOrder(-10);
        }
        initNodeVisiable();
        startParty();
    } else {
        startDecorating();
    }
    if (_firstLayer) {
        for (int tag : kCloudTags) setYunAction(_firstLayer->childByTag(tag));
    }
    createMenuLayer(true);
    room_arrangingInstance = this;
    // The handler reaches the room through the static pointer instead of capturing it, so a call
    // that comes after the room has left finds null and does nothing.
    ADManager::rewardReadyHandler = [] {
        if (room_arrangingInstance) room_arrangingInstance->listRewardIconRefresh();
    };
    ADManager::showBanner();
    ADManager::showAmobInterstial();
    return true;
}

void Room_Arranging::loadLayouts() {
    // A layout that cannot be loaded is left out (the loader names the file):
    // the room still opens and its menu still leads out.
    if (Node* background = GameReaderManager::getNodeReaderFile(assets::kPartyBackgroundLayout, "center", 1)) {
        addChild(background);
    }
    _firstLayer = GameReaderManager::getNodeReaderFile(assets::kPartySceneryLayout, "center", 4);
    _roomLayer = GameReaderManager::getNodeReaderFile(assets::kPartyTableLayout, "center", 4);
    _categoryBar = GameReaderManager::getNodeReaderFile(assets::kPartyBarLayout, "bottom", 0);
    _rack = GameReaderManager::getNodeReaderFile(assets::kPartyRackLayout, "left_center", 0);
    for (Node* layout : {_firstLayer, _roomLayer, _categoryBar, _rack}) {
        if (layout) addChild(layout);
    }
    if (_roomLayer) {
        // Kept for serving, which uses these factors to turn sizes measured in the table layout
        // into distances in the room.
        _roomScaleX = _roomLayer->scaleX();
        _roomScaleY = _roomLayer->scaleY();
        _roomArea = _roomLayer->childByName(assets::kPartyRoomAreaNode);
    }
    // Moves the rack left by half its width from where the loader put it: a rack 200 wide moves by
    // 100.
    if (_rack) _rack->setPosition(_rack->position().x - _rack->contentSize().width * 0.5f, _rack->position().y);
}

void Room_Arranging::startDecorating() {
    initListContent(0, nullptr);
    progress::StartScene::isInArray = true;
}

// Null means that either the layout or the named group is missing, and callers have to test for
// it.
Node* Room_Arranging::groupNode(const DecorationGroup& group) const {
    Node* layout = group.layout == DecorationLayout::Scenery ? _firstLayer : _roomLayer;
    return layout ? layout->childByName(group.name) : nullptr;
}

// ---- touches ------------------------------------------------------------------

bool Room_Arranging::onTouchBegan(Touch* touch) {
    // A second finger is refused while something is pressed or dragged, so one touch at a time
    // owns both targets.
    if (getClickTargetNode() || getDropTargetNode()) return false;
    if (menuLayer() && menuLayer()->menuButton(touch, false, false)) return true;
    const Vec2 at = touch->location();
    Node* close = _rack ? _rack->childByName(assets::kPartyRackCloseNode) : nullptr;
    if (_rack && _rack->isVisible() && GameOther::getIsClickNode(close, at)) {
        jiaziMoveOut();
        return true;
    }
    // While the rack is in, a touch on the room area is taken but starts nothing, so it does not
    // reach the decoration behind.
    if (_rackIn && GameOther::getIsClickNode(_roomArea, at)) return true;
    for (Vec2& p : _touchPoints) p = at;
    bool taken = false;
    if (party_) {
        taken = partyTouchBegan(touch);
    } else {
        if (!_decoratingTouch) return false;
        taken = buzhifangjianTouchBegan(touch);
    }
    setMenuLayerTouch(touch);
    return taken;
}

void Room_Arranging::onTouchMoved(Touch* touch) {
    if (getDropTargetNode()) {
        onMove(touch);
        return;
    }
    // Only the party's food is ever pressed: a press becomes a drag within 50 points sideways.
    Node* pressed = getClickTargetNode();
    // Only the sideways distance counts: pressed at x 300, a move to 340 starts the drag at any
    // height, while one to 350 does not.
    if (!pressed || std::fabs(touch->location().x - _touchPoints[0].x) >= 50) return;
    const bool drink = pressed->name() == assets::kPartyJuiceNode || pressed->name() == assets::kPartyTeaCupNode;
    for (party::PartyGuest& g : guests_) {
        if (!g.isReacting()) g.play(drink ? party::kWantsDrink : party::kWantsFood);
    }
    setDropTargetNode(pressed);
    onBegin(touch);
}

void Room_Arranging::onTouchEnded(Touch* touch) {
    // Serving comes first because it reads the drop target, which the steps after it may clear.
    // touchEnd itself forgets just the pressed node.
    if (party_) decodePartyGameEffect(touch);
    touchEnd();
    onEnd(touch);
}

// Treated as a release, so a drag that is cancelled over a guest's mouth still serves it.
void Room_Arranging::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void Room_Arranging::touchEnd() {
    GameOther::arrowRemoveFunc();
    setClickTargetNode(nullptr);
}

void Room_Arranging::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}

// ---- leaving ------------------------------------------------------------------

void Room_Arranging::onExit() {
    // The nodes are read before the base class takes the room off the stage. The party does not
    // write the lists, so what was decorated stays remembered for another party.
    if (!party_) rememberDecoration();
    // A new room may have registered itself in init before this one leaves. The test then keeps
    // the newer room's pointer and handler in place.
    if (room_arrangingInstance == this) {
        room_arrangingInstance = nullptr;
        ADManager::rewardReadyHandler = nullptr;
    }
    // The lists go with the room: nothing of them is on show any more.
    GameData::getInstance()->listIcons.clear();
    GameData::getInstance()->listBadges.clear();
    GameDropMediator::onExit();
}
