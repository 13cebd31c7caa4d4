#pragma once
// The shop's shelves: a row wider than the window, with the goods standing
// on it, that the player swipes sideways. A quick swipe glides on and slows
// down; once shopping is open the shelves also pan slowly back and forth
// until the next touch. The shop (Room_Shopping) makes this layer its
// bottom child and handles the goods; the shelves hear only the touches
// the shop and its menu leave (a fixed priority after the scene's).

#include "engine/input/Touch.h"
#include "framework/GameDropMediator.h"

class StreetMediator : public GameDropMediator {
public:
    // The shelves, "bg_shangcheng" of "chaoshi.csb"; the goods are its
    // children. Null while no shop is open.
    static engine::Node* _bg;
    // Swiping is allowed: false at creation, set by the shop at its first purchase.
    static bool isCanTouchMove;

    // Where the shelves' x stays while swiped or gliding: from
    // 1024 - (shelves' width / 2) to 958, both included.
    static constexpr float kRightmost = 958;
    static float leftmost();

    static StreetMediator* create();

    engine::Node* getReaderUIBgNode() const { return readerUIBgNode_; }
    void setReaderUIBgNode(engine::Node* node) { readerUIBgNode_ = node; }

    // Moves the shelves by dx, held within the bounds.
    void BagGroundMove(float dx);
    // One frame of the glide: the speed falls by one point a frame.
    void BGRun(float dt);
    // The endless slow pan, from wherever the shelves are (not held within the bounds).
    void bgMove();
    void touchEnd();

    int scrollSpeed() const { return scrollSpeed_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    StreetMediator() = default;
    ~StreetMediator() override;

    bool init() override;

private:

    engine::Node* readerUIBgNode_ = nullptr; // the layout's root, a child of this layer
    engine::Vec2 touchBegin_;
    int scrollSpeed_ = 0; // points per frame, signed
};
