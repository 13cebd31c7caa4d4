// Guidance effects: hands that slide, wiggle and tap, and the bobbing arrow.
// Each removes itself after a fixed number of repetitions.

#include <algorithm>
#include <cmath>

#include "assets/toolkit/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "toolkit/GameOther.h"

using namespace engine;

// Runs short hint animations, each built as an action sequence on a sprite that is added to a node
// the caller passes in. The hands are found again by tag, so a caller can take one away before its
// repetitions end. The arrow is instead tracked through one shared pointer, which is checked
// against the scene graph on each access. Idle hints work differently: they repeat a caller's
// function on a timer that each new call restarts.
Ptr<Sprite> GameOther::arrowSprite;

namespace {

constexpr float kHandSpeed = 330; // design units per second

// Unscaled: a caller that needs the size as drawn multiplies by the window scale itself.
Vec2 halfSize(Node* n) { return {n->contentSize().width * 0.5f, n->contentSize().height * 0.5f}; }

CallFunc* removeSelf() {
    return CallFunc::create([](Node* n) { n->removeFromParent(); });
}

} // namespace

void GameOther::runSlidingHand(Sprite* hand, Vec2 start, Vec2 target) {
    hand->setPosition(start);
    const Vec2 d = target - start;
    // Dividing by the scale keeps the pace equal on every window: 660 pixels take 2 seconds at
    // scale 1 and 1 second at scale 2.
    const double travel = std::sqrt(d.x * d.x + d.y * d.y) / (getWindowSmallScale() * kHandSpeed);
    // The hand goes back to the start while hidden, so the jump is not seen. Its opacity must be
    // restored there, or the fade would leave the later rounds transparent.
    auto* once = Sequence::create({MoveTo::create(travel, target), FadeOut::create(0.5), CallFunc::create([start](Node* n) {
                                       n->setVisible(false);
                                       n->setPosition(start);
                                       n->setOpacity(255);
                                   }),
                                   Delay::create(1), Show::create()});
    hand->runAction(Sequence::create({Repeat::create(once, 3), removeSelf()}));
}

// Positions are worked out in window coordinates but set in the layer's space, so the layer must
// lie unscaled at the window's origin.
void GameOther::handFunc(Node* layer, Node* from, Node* to, bool toIsBone) {
    if (!layer || !from || !to) return;
    Vec2 target = to->worldPosition();
    if (toIsBone) {
        auto* bone = dynamic_cast<Bone*>(to);
        if (!bone || !bone->parent()) return;
        // The middle of the bone's shown picture, wherever its pivot is.
        const Rect box = bone->displayBoundingBox();
        target = bone->parent()->convertToWorldSpace(box.origin + Vec2{box.size.width * 0.5f, box.size.height * 0.5f});
    }
    Sprite* hand = Sprite::create(assets::kSlidingHand);
    hand->setFlippedX(true);
    layer->addChild(hand, 0, kSlidingHandTag);
    hand->setScale(getWindowSmallScale());
    const Vec2 half = halfSize(hand);
    // The hand's middle lies half a hand below and left of the point, so that
    // its fingertip is on it; a point by an edge of the window takes the hand
    // in just as far as the whole of it shows.
    const Size window = Stage::shared().windowSize();
    const Vec2 drawnHalf = half * getWindowSmallScale();
    const auto inside = [&](Vec2 p) {
        // With a window 1024 wide and a hand drawn 100 wide, x stays within 50 to 974. The window
        // must be at least as large as the drawn hand, since a clamp needs its low bound not above
        // its high one.
        return Vec2{std::clamp(p.x, drawnHalf.x, window.width - drawnHalf.x),
                    std::clamp(p.y, drawnHalf.y, window.height - drawnHalf.y)};
    };
    runSlidingHand(hand, inside(from->worldPosition() - half), inside(target - half));
}

void GameOther::hintAfterIdle(Node* layer, double seconds, std::function<void()> hint) {
    if (!layer) return;
    // Without this, each call would add another repeating hint. With a wait of 6 seconds, a call
    // at second 4 moves the next hint from second 6 to second 10.
    layer->stopActionByTag(kIdleHintTag);
    Action* wait = RepeatForever::create(Sequence::create({Delay::create(seconds), CallFunc::create(std::move(hint))}));
    wait->setTag(kIdleHintTag);
    layer->runAction(wait);
}

void GameOther::removeHandFunc(Node* layer) {
    if (!layer) return;
    if (Node* hand = layer->childByTag(kSlidingHandTag)) hand->removeFromParent();
}

// The hand carries the sliding hand's tag, so removeHandFunc on the node's parent finds it too.
void GameOther::shakeHand(Node* node) {
    if (!node || !node->parent()) return;
    Sprite* hand = Sprite::create(assets::kSlidingHand);
    hand->setFlippedX(true);
    node->parent()->addChild(hand, 0, kSlidingHandTag);
    const Size s = hand->contentSize();
    hand->setPosition(node->position().x - s.width, node->position().y - s.height * 0.5f);
    // The two moves cancel out, so rounds do not drift. For a node at x 300 and a hand 80 wide,
    // the hand swings between 220 and 380.
    auto* wiggle = Sequence::create({MoveBy::create(0.4, {2 * s.width, 0}), MoveBy::create(0.4, {-2 * s.width, 0})});
    hand->runAction(Sequence::create({Repeat::create(wiggle, 3), removeSelf()}));
}

void GameOther::clickHandFunc(Node* layer, Node* target, float fx, float fy, bool /*flag*/) {
    if (!layer || !target) return;
    const Vec2 at = target->worldPosition();
    Sprite* up = Sprite::create(assets::kTapHandUp);
    Sprite* down = Sprite::create(assets::kTapHandDown);
    up->setName("handClick_1");
    down->setName("handClick_1");
    const float w1 = up->contentSize().width, h1 = up->contentSize().height, h2 = down->contentSize().height;
    // A positive fx shifts the hand right, a positive fy shifts it down.
    up->setPosition(at.x + fx * w1 * 0.5f, at.y - fy * h1 * 0.5f);
    down->setPosition(at.x + fx * w1 * 0.5f, at.y - fy * h2 * 0.5f);
    layer->addChild(up, 0, kTapHandUpTag);
    layer->addChild(down, 0, kTapHandDownTag);
    down->setVisible(false);
    up->setScale(getWindowSmallScale());
    down->setScale(getWindowSmallScale());
    // The pressed hand is held by the sequence's call-backs; both go at the end.
    Ptr<Sprite> pressed(down);
    // One tap lasts a second and ends with the raised hand showing, the state the next round
    // starts from.
    auto* tap = Sequence::create({Delay::create(0.5), CallFunc::create([pressed](Node* n) {
                                      n->setVisible(false);
                                      pressed->setVisible(true);
                                  }),
                                  Delay::create(0.5), CallFunc::create([pressed](Node* n) {
                                      n->setVisible(true);
                                      pressed->setVisible(false);
                                  })});
    up->runAction(Sequence::create({Repeat::create(tap, 3), CallFunc::create([pressed](Node* n) {
                                        pressed->removeFromParent();
                                        n->removeFromParent();
                                    })}));
}

void GameOther::removeClickHandFunc(Node* layer) {
    if (!layer) return;
    Node* up = layer->childByTag(kTapHandUpTag);
    // The two hands come and go as a pair, so a missing raised hand is taken to mean there is
    // nothing to remove.
    if (!up) return;
    up->removeFromParent();
    if (Node* down = layer->childByTag(kTapHandDownTag)) down->removeFromParent();
}

Sprite* GameOther::arrow() {
    // An arrow whose room went away has no parent any more: forget it.
    if (arrowSprite && !arrowSprite->parent()) arrowSprite = nullptr;
    return arrowSprite.get();
}

void GameOther::arrowFunc(Node* parent, Vec2 point, bool fromAbove) {
    // One arrow at a time for the whole game: a request is dropped while another shows, even under
    // a different parent.
    if (!parent || arrow()) return;
    Sprite* a = Sprite::create(assets::kArrow);
    a->setName(kNoClickName);
    const Size s = a->contentSize();
    // Cut to a whole number: for a point at y 200 and an arrow 75 high, 275 from above and 162
    // from below.
    const float y = std::trunc(fromAbove ? point.y + s.height : point.y - s.height * 0.5f);
    a->setPosition(point.x + s.width - 15, y);
    a->setRotation(fromAbove ? 135 : 225);
    parent->addChild(a, 10);
    arrowSprite = a;
    const float scale = a->scale();
    auto* bob = Sequence::create({ScaleTo::create(0.3, scale + 0.05f), ScaleTo::create(0.3, scale - 0.05f)});
    // Five bobs of 0.6 seconds make 3 seconds. Ending through arrowRemoveFunc also clears the
    // shared pointer.
    a->runAction(Sequence::create({Repeat::create(bob, 5), CallFunc::create([] { arrowRemoveFunc(); })}));
}

void GameOther::arrowRemoveFunc() {
    if (Sprite* a = arrow()) a->removeFromParent();
    arrowSprite = nullptr;
}
