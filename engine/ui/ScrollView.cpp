/*
 * Moves a container node inside a clipping node, driven by touches, by timed offset changes or by
 * the glide after a release. Touch handlers move it directly while dragging_ is set; otherwise
 * update advances it while moving_ is set, with animating_ choosing between a timed move and a
 * glide. These moves all go through moveContainer, so the subclass hook and the delegate hear of
 * each one. update runs only once onEnter has scheduled it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Stage.h"
#include "engine/input/InputDispatcher.h"

namespace engine {

namespace {

constexpr float kDecelerationPerFrame = 0.95f; // at 60 frames a second
constexpr float kStopSpeed = 30;               // points per second
constexpr float kBounceResistance = 0.5f;      // a drag beyond the bounds moves half as far
constexpr float kSpringBackSeconds = 0.15f;
constexpr float kAnimatedSeconds = 0.15f;

} // namespace

ScrollView::ScrollView() { setClassName("ScrollView"); }

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = autoreleased(new ScrollView());
    view->initWithViewSize(viewSize);
    return view;
}

bool ScrollView::initWithViewSize(Size viewSize) {
    clip_ = ClippingRectNode::create(Rect{{0, 0}, viewSize});
    container_ = Node::create();
    clip_->addChild(container_);
    addChild(clip_);
    // Comes after both nodes are made, since it sizes clip_ and container_.
    setViewSize(viewSize);
    listener_ = TouchListener::create();
    listener_->swallowsTouches = true;
    listener_->onBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onCancelled = [this](Touch* t) { onTouchCancelled(t); };
    InputDispatcher::shared().addListener(listener_.get(), this);
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    Node::setContentSize(size);
    clip_->setClippingRegion(Rect{{0, 0}, size});
    // Passing the current size back in applies the lower limit again: a 100 x 50 container in a
    // new 80 x 200 view becomes 100 x 200.
    setContainerSize(container_->contentSize());
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize({std::max(size.width, viewSize_.width), std::max(size.height, viewSize_.height)});
}

// A view 300 high over content 1000 high gives y = -700; an axis where the content just fills the
// view gives 0 and cannot scroll.
Vec2 ScrollView::minContainerOffset() const {
    const Size c = container_->contentSize();
    return {viewSize_.width - c.width, viewSize_.height - c.height};
}

bool ScrollView::isTouchEnabled() const { return listener_->isEnabled(); }

void ScrollView::setTouchEnabled(bool on) {
    listener_->setEnabled(on);
    if (!on) dragging_ = false;
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // std::clamp needs lo <= hi, which holds while the container is sized through
    // setContainerSize.
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

Vec2 ScrollView::alongAxis(Vec2 v) const { return direction_ == Direction::Horizontal ? Vec2{v.x, 0} : Vec2{0, v.y}; }

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
    didScroll();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kAnimatedSeconds : 0);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    velocity_ = {};
    // The negated test also sends NaN down the immediate path, so animDuration_, a divisor in
    // update, is above zero whenever an animation starts.
    if (!(seconds > 0)) {
        animating_ = moving_ = false;
        moveContainer(offset);
        return;
    }
    animating_ = moving_ = true;
    animFrom_ = contentOffset();
    animTo_ = offset;
    animTime_ = 0;
    animDuration_ = seconds;
}

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

bool ScrollView::containsWorldPoint(Vec2 world) const {
    return Rect{{0, 0}, viewSize_}.contains(convertToNodeSpace(world));
}

bool ScrollView::onTouchBegan(Touch* touch) {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    if (!containsWorldPoint(touch->location())) return false;
    dragging_ = true;
    touchMoved_ = false;
    animating_ = moving_ = false; // a finger stops any glide
    velocity_ = {};
    lastMoveTime_ = Stage::shared().time();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!dragging_) return;
    // The finger's move in this node's space, along the scroll axis.
    const Vec2 delta = alongAxis(convertToNodeSpace(touch->location()) - convertToNodeSpace(touch->previousLocation()));
    // A purely crosswise move ends here and leaves lastMoveTime_ alone, so it counts as resting
    // when the finger lifts.
    if (delta == Vec2{}) return;
    touchMoved_ = true;
    Vec2 next = contentOffset() + delta;
    if (bounces_) {
        const Vec2 inside = clamped(next);
        // The whole step is halved if its full length would end outside: from offset 0 a drag of
        // 20 past the edge gives 10. Dragging back is also halved while the full step still ends
        // outside.
        if (!(inside == next)) next = contentOffset() + delta * kBounceResistance;
    } else {
        next = clamped(next);
    }
    const double now = Stage::shared().time();
    // One frame is the shortest time counted, so two moves at the same stage time cannot divide by
    // zero. A 10 point move in 1/60 s gives 600 points per second.
    const double dt = std::max(now - lastMoveTime_, Stage::shared().frameInterval());
    velocity_ = delta * static_cast<float>(1.0 / dt);
    lastMoveTime_ = now;
    moveContainer(next);
}

void ScrollView::onTouchEnded(Touch*) {
    if (!dragging_) return;
    dragging_ = false;
    // A finger that rested before lifting leaves no glide.
    if (Stage::shared().time() - lastMoveTime_ > 0.1) velocity_ = {};
    // Set even without any speed: the next update then either springs an outside offset back or
    // clears the flag.
    moving_ = true;
}

void ScrollView::startGlideBack() {
    const Vec2 inside = clamped(contentOffset());
    if (inside == contentOffset()) {
        moving_ = false;
        return;
    }
    setContentOffsetInDuration(inside, kSpringBackSeconds);
}

void ScrollView::update(float dt) {
    if (dragging_ || !moving_ || dt <= 0) return;
    if (animating_) {
        animTime_ = std::min(animTime_ + dt, animDuration_);
        const float t = animTime_ / animDuration_;
        // Quadratic ease-out: halfway through the time (t = 0.5) the container has covered 0.75 of
        // the way.
        const float eased = 1 - (1 - t) * (1 - t);
        moveContainer(animFrom_ + (animTo_ - animFrom_) * eased);
        // Checked after the move because a callback may have started another animation; that
        // resets animTime_ to 0, so the new one keeps its flags.
        if (animTime_ >= animDuration_) animating_ = moving_ = false;
        return;
    }
    // Gliding after a release: slow down, stop at the bounds or spring back.
    const float speed = std::hypot(velocity_.x, velocity_.y);
    // Tested before moving, so with bounce on a glide can take one step past the edge. At offset
    // -5 and 600 points per second, a 1/60 s step reaches 5; the next update drops the speed and
    // springs back to 0.
    const bool outside = !(clamped(contentOffset()) == contentOffset());
    if (speed < kStopSpeed || outside) {
        velocity_ = {};
        startGlideBack();
        return;
    }
    Vec2 next = contentOffset() + velocity_ * dt;
    if (!bounces_) next = clamped(next);
    // The exponent makes the slowdown independent of frame rate: one 1/30 s step multiplies by
    // 0.95 squared, the same as two 1/60 s steps.
    velocity_ = velocity_ * std::pow(kDecelerationPerFrame, dt * 60);
    moveContainer(next);
}

} // namespace engine
