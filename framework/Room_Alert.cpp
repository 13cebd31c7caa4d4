/*
 * Builds a dialog box over another node and turns a press on one of its buttons into a room change
 * or a dismissal. openOver stores the index in the shared alertIndex, init reads it to pick the
 * visible parts, and onTouchBegan reads it again to pick the room. A change of alertIndex while a
 * dialog is open would therefore change where its button leads.
 */
#include "framework/Room_Alert.h"

#include "assets/dialog/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"

using namespace engine;

namespace {

// The parts each dialog index shows.
std::vector<const char*> partsOf(int index) {
    using namespace assets;
    // Dialogs 2, 3 and 4 look the same and differ only in roomAfter: 2 leads to cooking, 3 to
    // clearing, 4 to arranging. An unknown index reveals no part.
    switch (index) {
    case 0: return {kFoodShortMessageNode, kFoodShortButtonNode};
    case 1: return {kFoodGoneMessageNode, kFoodGoneButtonNode, kFoodGoneCloseNode};
    case 2:
    case 3:
    case 4: return {kReadyMessageNode, kReadyButtonNode};
    default: return {};
    }
}

// The room the button of dialog `index` leads to.
HouseIndex roomAfter(int index) {
    switch (index) {
    case 3: return HOUSE_CLEARING;
    case 4: return HOUSE_ARRANGING;
    default: return HOUSE_COOKING;
    }
}

// Takes the caller's reference itself, so clearing it makes a second call harmless.
void removeShade(Ptr<Node>& shade) {
    if (shade) shade->removeFromParent();
    shade = nullptr;
}

} // namespace

Room_Alert* Room_Alert::create() { return initialised(new Room_Alert()); }

Room_Alert* Room_Alert::openOver(Node* opener, int index, Ptr<Node>& shade) {
    // Must come before create(), whose init picks the parts by this value.
    alertIndex = index;
    Room_Alert* dialog = create();
    if (!dialog) return nullptr; // no shade without its dialog: nothing would ever lift it
    ColorLayer* layer = ColorLayer::create({36, 13, 0, 204});
    layer->setName(GameOther::kNoClickName);
    shade = layer;
    opener->addChild(layer);
    opener->addChild(dialog, 10, kDialogTag);
    dialog->setScale(0);
    dialog->runAction(EaseElasticOut::create(ScaleTo::create(1, 1), 0.6f));
    return dialog;
}

bool Room_Alert::init() {
    setClassName("Room_Alert");
    layout_ = GameReaderManager::getNodeReaderFile(assets::kDialogLayout, "center", 0);
    if (!layout_) return false;
    addChild(layout_);
    for (const char* part : partsOf(alertIndex)) {
        if (Node* n = layout_->childByName(part)) n->setVisible(true);
    }
    active_ = true;
    return true;
}

bool Room_Alert::onTouchBegan(Touch* touch) {
    // After one accepted press the box still claims touches but ignores them, so a room change
    // cannot start twice.
    if (!active_) return true;
    const Vec2 at = touch->location();
    auto hit = [&](const char* name) { return GameOther::getIsClickNode(layout_->childByName(name), at); };
    if (hit(assets::kFoodShortButtonNode) || hit(assets::kFoodGoneButtonNode)) {
        active_ = false;
        setLoading(this, roomAfter(alertIndex));
    } else if (hit(assets::kFoodGoneCloseNode)) {
        active_ = false;
        Ptr<Room_Alert> self(this); // removing the box must not free it mid-call
        removeFromParent();
        removeShade(progress::Room_Arranging::layerColor);
    } else if (hit(assets::kReadyButtonNode)) {
        active_ = false;
        removeShade(progress::SelectScene::layerColor);
        setLoading(this, roomAfter(alertIndex));
    }
    return true;
}
