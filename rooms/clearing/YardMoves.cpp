// Tools sliding in, the yard zooming in on a task and back, and the arrows
// that point at what to do.

#include <algorithm>

#include "assets/clearing/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

// Slides `item` in from just off the left edge to where it stands, in 0.5 s.
void slideIn(Node* item, double seconds) {
    const Vec2 at = item->position();
    item->setPosition(-item->contentSize().width, at.y);
    item->runAction(MoveTo::create(seconds, at));
}

} // namespace

void Room_Clearing::itemsMoveIn(const std::string& picture, Node* node) {
    Node* item = node;
    std::string name;
    if (!item && picture.empty()) return; // the layout lacks the tool
    if (!item) {
        Sprite* tool = Sprite::create(picture);
        name = std::string(yard::toolName(picture));
        tool->setName(name);
        if (Node* rest = yardChild(assets::kToolRestNode)) tool->setPosition(rest->position());
        _node->addChild(tool);
        item = tool;
    } else {
        item->setVisible(true);
    }
    slideIn(item, 0.5);
    if (name == yard::kShovelTool) bgMove(0.5f, _node->contentSize().width * _node->scaleX() * 0.5f, 0);
    hintToolWay(item);
}

void Room_Clearing::bgMove(float a, float b, float c) {
    _node->runAction(Spawn::create({ScaleTo::create(1, (1 + a) * layoutScaleX0, (1 + a) * layoutScaleY0),
                                    MoveBy::create(1, {a * b, a * c})}));
}

void Room_Clearing::zoomBack(std::function<void()> then) { zoomBack(layoutPos0, std::move(then)); }

void Room_Clearing::zoomBack(Vec2 to, std::function<void()> then) {
    _node->runAction(Sequence::create({Spawn::create({ScaleTo::create(1, layoutScaleX0, layoutScaleY0),
                                                      MoveTo::create(1, to)}),
                                       CallFunc::create(std::move(then))}));
}

void Room_Clearing::lajixiangMoveIn() {
    if (trashBoxIn) return;
    trashBoxIn = true;
    const Size s = _node->contentSize();
    bgMove(0.3f, -(s.width * _node->scaleX()) * 0.5f, -(s.height * _node->scaleY()) * 0.25f);
    if (Node* box = yardChild(assets::kTrashBoxNode)) {
        box->setVisible(true);
        slideIn(box, 0.2);
        hintTrashWay();
    }
}

Sprite* Room_Clearing::createLajiArrow(Vec2 p) {
    Sprite* arrow = Sprite::create(assets::kArrow);
    arrow->setName(GameOther::kNoClickName);
    // The picture points right, its tip the middle of its right edge: the
    // arrow stands on its tip, so that it points at `p` however it pulses.
    arrow->setAnchorPoint({1, 0.5f});
    arrow->setPosition(p);
    arrow->setRotation(225); // up and to the left
    _node->addChild(arrow, yard::kArrowZ);
    const float scale = arrow->scale();
    arrow->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.3, scale + 0.2f), ScaleTo::create(0.3, scale - 0.2f)})));
    return arrow;
}

Sprite* Room_Clearing::arrowOn(Node* thing) {
    // Its tip a little off the thing's middle, towards the corner the arrow
    // comes from: on even a thin thing, which stays in sight by the arrow's head.
    const Size s = thing->contentSize();
    const float inset = std::min(s.width * thing->scaleX(), s.height * thing->scaleY()) * 0.1f;
    Sprite* arrow = createLajiArrow(thing->position() + Vec2{inset, -inset});
    arrow->setName(thing->name());
    return arrow;
}

void Room_Clearing::setLajiArrowVisiable(bool visible) {
    for (auto& arrow : trashArrows) arrow->setVisible(visible);
}

void Room_Clearing::setFuncArrow(int index) {
    Node* at = nullptr;
    if (index == 0) {
        at = yardChild(assets::kLampHintNode);
    } else if (index == 1) {
        if (Node* leaves = yardChild(assets::kLeavesNode)) at = leaves->childByTag(yard::kLeafPileTag);
    } else if (index == 2) {
        at = yardChild(assets::kMudNodes[0]);
    }
    if (at) GameOther::arrowFunc(_node, at->position(), false);
}

void Room_Clearing::clearArrowAndHand() {
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
}

void Room_Clearing::zangdongxiStartFunc() {
    clearArrowAndHand();
    if (Node* dirt = yardChild(assets::kDirtNode)) {
        for (Node* spot : dirt->children()) {
            dirtArrows.emplace_back(arrowOn(spot));
        }
    }
    _funcIndex = yard::kDirtTask;
    bgMove(0.3f, -(_node->contentSize().width * _node->scaleX()) * 0.5f, 0);
    itemsMoveIn("", yardChild(assets::kSprayerNode));
    setLajiArrowVisiable(false);
}
