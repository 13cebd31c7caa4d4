// Moving a picture out from under a control it would be drawn beneath.

#include <algorithm>

#include "toolkit/GameOther.h"

namespace {

// The node's box in window coordinates.
engine::Rect windowBox(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    const engine::Node* parent = node->parent();
    if (!parent) return box;
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

} // namespace

void GameOther::keepLeftOf(engine::Node* node, const engine::Node* control) {
    if (!node || !control || !node->parent()) return;
    const engine::Rect box = windowBox(node), button = windowBox(control);
    if (!box.intersects(button)) return;
    const float by = box.maxX() - button.minX() + kClearGap * getWindowSmallScale();
    // From window pixels to the parent's own units.
    const engine::Vec2 origin = node->parent()->convertToWorldSpace({0, 0});
    const float perUnit = node->parent()->convertToWorldSpace({1, 0}).x - origin.x;
    if (perUnit > 0) node->setPosition(node->position() - engine::Vec2{by / perUnit, 0});
}
