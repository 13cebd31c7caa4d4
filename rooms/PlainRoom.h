#pragma once
// A room that is its picture, a present to carry about and the menu bar:
// stands in for a room whose play is not built yet, so every house can be
// entered and left, and the room base (drag, fly-back, menu, photo) tried.

#include "framework/GameDropMediator.h"

class PlainRoom : public GameDropMediator {
public:
    // `picture` shows the room; `hideToggle` as the real room's menu has it.
    static PlainRoom* create(const char* picture, bool hideToggle);

    engine::Sprite* present() const { return present_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

private:
    PlainRoom() = default;

    engine::Sprite* present_ = nullptr; // child of this room
    engine::Vec2 touchBegin_;
};
