#include "framework/Room_Alert.h"

#include "assets/AssetNames.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"

using namespace engine;

namespace {

// The parts each dialog index shows.
std::vector<const char*> partsOf(int index) {
    switch (index) {
    case 0: return {"foodnoenough1_duihuakuang", "foodnoenough2_duihuakuang"};
    case 1: return {"foodrunout1_duihuakuang", "foodrunout2_duihuakuang", "foodrunout3_duihuakuang"};
    case 2:
    case 3:
    case 4: return {"readytogo1_duihuakuang", "readytogo2_duihuakuang"};
    default: return {};
    }
}

void removeShade(Ptr<Node>& shade) {
    if (shade) shade->removeFromParent();
    shade = nullptr;
}

} // namespace

Room_Alert* Room_Alert::create() { return initialised(new Room_Alert()); }

Room_Alert* Room_Alert::openOver(Node* opener, int index, Ptr<Node>& shade) {
    alertIndex = index;
    Room_Alert* dialog = create();
    if (!dialog) return nullptr; // no shade without its dialog: nothing would ever lift it
    ColorLayer* layer = ColorLayer::create({36, 13, 0, 204});
    layer->setName("noclick");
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
    if (!active_) return true;
    const Vec2 at = touch->location();
    auto hit = [&](const char* name) { return GameOther::getIsClickNode(layout_->childByName(name), at); };
    if (hit("foodnoenough2_duihuakuang") || hit("foodrunout2_duihuakuang")) {
        active_ = false;
        setLoading(this, HOUSE_COOKING);
    } else if (hit("foodrunout3_duihuakuang")) {
        active_ = false;
        Ptr<Room_Alert> self(this); // removing the box must not free it mid-call
        removeFromParent();
        removeShade(progress::Room_Arranging::layerColor);
    } else if (hit("readytogo2_duihuakuang")) {
        active_ = false;
        removeShade(progress::SelectScene::layerColor);
        if (alertIndex == 2) setLoading(this, HOUSE_COOKING);
        if (alertIndex == 3) setLoading(this, HOUSE_CLEARING);
        if (alertIndex == 4) setLoading(this, HOUSE_ARRANGING);
    }
    return true;
}
