#pragma once
// A window onto a larger container that the finger drags along one axis.
// The view is a rectangle (0, 0, view size) of its own space that clips
// what it shows; the container's position is the content offset.
//
// Offsets: the maximum offset is (0, 0), which shows the container's
// bottom-left corner; the minimum is view size - content size (the
// container's top-right corner at the view's). The content is never smaller
// than the view, so the minimum never exceeds the maximum.
//
// Touch: a swallowing one-touch listener at the node's scene-graph
// priority claims touches inside the view while the view and its parents
// are visible. A drag moves the container; on release it glides on and
// slows down (deceleration), and an offset beyond the bounds springs back
// (bounce; with bounce off the offset stays within the bounds). The
// touch handlers are virtual so that a subclass can take a touch over.

#include "engine/base/Ptr.h"
#include "engine/input/Listeners.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

// Told whenever the content offset changes.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    // A view of `viewSize` with an empty container; the container is made
    // at least as large as the view.
    static ScrollView* create(Size viewSize);

    Size viewSize() const { return viewSize_; }
    void setViewSize(Size size);
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    // The node that holds the content; owned by the view.
    Node* container() const { return container_; }
    // Size of the scrolled content (at least the view size on each axis).
    // The node's own content size is the view size.
    Size containerSize() const { return container_->contentSize(); }
    void setContainerSize(Size size);

    Vec2 contentOffset() const { return container_->position(); }
    // Moves the container at once, or over 0.15 s when `animated`; the
    // offset is used as given (callers pick it within the bounds).
    void setContentOffset(Vec2 offset, bool animated = false);
    // Moves the container over `seconds` (0: at once), easing out.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    bool bounces() const { return bounces_; }
    void setBounceable(bool on) { bounces_ = on; }
    // Whether the finger is dragging the content now.
    bool isDragging() const { return dragging_; }
    // Whether the content moves by itself (gliding, springing back or animated).
    bool isMoving() const { return moving_; }
    bool isTouchEnabled() const;
    void setTouchEnabled(bool on);

    ScrollViewDelegate* delegate() const { return delegate_; }
    // Not owned; must outlive the view or be cleared first.
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }

    // The touch handlers, called by the view's listener.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch) { onTouchEnded(touch); }
    // Whether a window point lies in the view's rectangle.
    bool containsWorldPoint(Vec2 world) const;

    void onEnter() override;
    void update(float dt) override;

protected:
    ScrollView();
    bool initWithViewSize(Size viewSize);
    // Moves the container and tells the subclass and the delegate.
    void moveContainer(Vec2 offset);
    // Called after every offset change (before the delegate).
    virtual void didScroll() {}

private:
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongAxis(Vec2 v) const;
    void startGlideBack();

    Size viewSize_;
    Direction direction_ = Direction::Vertical;
    Node* container_ = nullptr;     // child of clip_
    ClippingRectNode* clip_ = nullptr;
    Ptr<TouchListener> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounces_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool moving_ = false;
    Vec2 velocity_;       // points per second, while gliding
    double lastMoveTime_ = 0;
    // An offset animation in progress (setContentOffsetInDuration, springing back).
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animTime_ = 0, animDuration_ = 0;
};

} // namespace engine
