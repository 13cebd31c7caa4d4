#pragma once
// A room that is only its picture and the menu bar: stands in for a room
// whose play is not built yet, so every house can be entered and left.

#include "framework/GameDropMediator.h"

class PlainRoom : public GameDropMediator {
public:
    // `picture` shows the room; `hideToggle` as the real room's menu has it.
    static PlainRoom* create(const char* picture, bool hideToggle);

    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

private:
    PlainRoom() = default;
};
