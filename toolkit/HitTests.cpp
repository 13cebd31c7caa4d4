// Deciding what a touch touched. The rules matter to how the game feels:
// how close a finger must land, and when hidden or faded items are ignored.

#include "toolkit/GameOther.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Looks at the node's own state only; a hidden parent does not count here.
bool shown(const Node* node) { return node->isVisible() && node->opacity() > 0; }

// The touch square in the node's own space.
Rect touchSquare(Node* node, Vec2 point, int size) {
    const Vec2 p = node->convertToNodeSpace(point);
    // Whole-number halving: a size of 25 gives 12, so the square runs from p - 12 to p + 13. The
    // size counts in the node's units, so on a node scaled by 0.5 it covers half as much of the
    // screen.
    const float half = static_cast<float>(size / 2);
    return {p.x - half, p.y - half, static_cast<float>(size), static_cast<float>(size)};
}

} // namespace

// The exact test: the point itself must lie inside, and the direct parent must be visible too.
// Ancestors further up are not checked.
bool GameOther::getIsClickNode(Node* node, Vec2 point) {
    if (!node || !node->isVisible()) return false;
    if ((node->parent() && !node->parent()->isVisible()) || node->opacity() == 0) return false;
    const engine::Size s = node->contentSize();
    return Rect{0, 0, s.width, s.height}.contains(node->convertToNodeSpace(point));
}

bool GameOther::getIsClickRectNode(Node* node, Vec2 point, int size, bool ignoreState) {
    // ignoreState lets hidden and faded nodes be hit; a null node still misses.
    if (!node || (!ignoreState && !shown(node))) return false;
    const engine::Size s = node->contentSize();
    return touchSquare(node, point, size).intersects(Rect{0, 0, s.width, s.height});
}

bool GameOther::getIsClickRectNodeScale(Node* node, Vec2 point, int size, bool ignoreState) {
    if (!node || (!ignoreState && !shown(node))) return false;
    const engine::Size s = node->contentSize();
    const Rect inner{s.width * 0.25f, s.height * 0.25f, s.width * 0.25f, s.height * 0.25f};
    return touchSquare(node, point, size).intersects(inner);
}

bool GameOther::getIsBoneClickRectNode(engine::Bone* bone, engine::Armature* armature, Vec2 point, int size) {
    if (!bone || !armature || !shown(bone)) return false;
    const float half = static_cast<float>(size / 2);
    const Rect square{point.x - half, point.y - half, static_cast<float>(size), static_cast<float>(size)};
    // The box as drawn: through the armature's whole transform, so that a
    // stretched armature's box is stretched with it (at the small scale, as
    // for an armature scaled uniformly, its height was wrong in portrait).
    const Rect boneRect = armature->nodeToWorldTransform().apply(bone->displayBoundingBox());
    return boneRect.intersects(square);
}
