// Tools sliding in, the yard zooming in on a task and back, and the arrows
// that point at what to do.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "assets/clearing/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 0 && h > 0 ? w * h : 0;
}

// The arrows' turns, the first preferred: pointing up left (its tail down
// right), up right, down left, down right.
constexpr float kArrowTurns[] = {225, 315, 135, 45};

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
    if (name == yard::kShovelTool) bgMove(0.5f, _node->contentSize().width * _node->scaleX() * 0.5f, 0);
    keepInView(item);
    slideIn(item, 0.5);
    hintToolWay(item);
}

Vec2 Room_Clearing::inView(Vec2 p) const {
    // The layout root where its zoom ends, for as long as it takes to ask.
    const Vec2 pos = _node->position();
    const float sx = _node->scaleX(), sy = _node->scaleY();
    _node->setPosition(viewPos);
    _node->setScale(viewScale.x, viewScale.y);
    const Vec2 at = _node->convertToWorldSpace(p);
    _node->setPosition(pos);
    _node->setScale(sx, sy);
    return at;
}

Rect Room_Clearing::boxInView(Node* item, float grown) const {
    const Rect box = item->boundingBox();
    const Vec2 from = item->position(); // it grows about its anchor
    const Vec2 low = inView(from + (box.origin - from) * grown);
    const Vec2 high = inView(from + (Vec2{box.maxX(), box.maxY()} - from) * grown);
    return {low, {high.x - low.x, high.y - low.y}};
}

void Room_Clearing::keepInView(Node* item) {
    // Only the tall shovel, zoomed in on the lamp, reached out of the top.
    const Rect box = boxInView(item, 1);
    const Size window = Stage::shared().windowSize();
    float down = std::max(0.0f, box.maxY() - window.height);
    down = std::min(down, std::max(0.0f, box.minY())); // never out at the bottom instead
    if (down > 0) item->setPosition(item->position() - Vec2{0, down / viewScale.y});
}

void Room_Clearing::bgMove(float a, float b, float c) {
    viewPos = _node->position() + Vec2{a * b, a * c};
    viewScale = {(1 + a) * layoutScaleX0, (1 + a) * layoutScaleY0};
    _node->runAction(Spawn::create({ScaleTo::create(1, (1 + a) * layoutScaleX0, (1 + a) * layoutScaleY0),
                                    MoveBy::create(1, {a * b, a * c})}));
}

void Room_Clearing::zoomBack(std::function<void()> then) { zoomBack(layoutPos0, std::move(then)); }

void Room_Clearing::zoomBack(Vec2 to, std::function<void()> then) {
    viewPos = to;
    viewScale = {layoutScaleX0, layoutScaleY0};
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
    arrow->setRotation(kArrowTurns[0]);
    _node->addChild(arrow, yard::kArrowZ);
    const float scale = arrow->scale();
    arrow->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.3, scale + 0.2f), ScaleTo::create(0.3, scale - 0.2f)})));
    return arrow;
}

Sprite* Room_Clearing::arrowOn(Node* thing, const std::vector<Node*>& keepClear) {
    // Its tip a little off the thing's middle, towards the corner the arrow
    // comes from: on even a thin thing, which stays in sight by the arrow's head.
    const Size s = thing->contentSize();
    const float inset = std::min(s.width * thing->scaleX(), s.height * thing->scaleY()) * 0.1f;
    Sprite* arrow = createLajiArrow(thing->position());
    arrow->setName(thing->name());
    // It comes from down right, pointing up left; else from whichever
    // corner keeps it whole in the window once the yard has zoomed (by an
    // edge it would run out of the window), and of those the one that
    // covers least of `keepClear`.
    const Size window = Stage::shared().windowSize();
    const float grown = (arrow->scale() + 0.2f) / arrow->scale(); // at the top of its pulse
    const auto place = [&](float turn) {
        const float r = turn * std::numbers::pi_v<float> / 180;
        // Turned clockwise, it points along (cos, -sin); its tail lies the other way.
        const Vec2 tail{-std::cos(r), std::sin(r)};
        arrow->setRotation(turn);
        arrow->setPosition(thing->position() + Vec2{tail.x > 0 ? inset : -inset, tail.y > 0 ? inset : -inset});
    };
    const auto covered = [&] {
        float area = 0;
        for (Node* other : keepClear) area += overlapArea(arrow->boundingBox(), other->boundingBox());
        return area;
    };
    std::optional<float> best;
    float bestCovered = 0;
    for (const float turn : kArrowTurns) {
        place(turn);
        const Rect whole = boxInView(arrow, grown);
        const bool fits =
            whole.minX() >= 0 && whole.minY() >= 0 && whole.maxX() <= window.width && whole.maxY() <= window.height;
        if (fits && (!best || covered() < bestCovered)) {
            best = turn;
            bestCovered = covered();
        }
    }
    // None fits: the first, as it always was.
    place(best.value_or(kArrowTurns[0]));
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
    // The river lies along the bottom of the window: its arrow comes from above.
    if (at) GameOther::arrowFunc(_node, at->position(), index == 2);
}

void Room_Clearing::clearArrowAndHand() {
    GameOther::removeHandFunc(this);
    GameOther::removeClickHandFunc(this);
}

void Room_Clearing::zangdongxiStartFunc() {
    clearArrowAndHand();
    bgMove(0.3f, -(_node->contentSize().width * _node->scaleX()) * 0.5f, 0); // first: the arrows fit its view
    if (Node* dirt = yardChild(assets::kDirtNode)) {
        for (Node* spot : dirt->children()) {
            dirtArrows.emplace_back(arrowOn(spot, {yardChild(assets::kChairNode), yardChild(assets::kTableNode)}));
        }
    }
    _funcIndex = yard::kDirtTask;
    itemsMoveIn("", yardChild(assets::kSprayerNode));
    setLajiArrowVisiable(false);
}
