#pragma once
// The photo frame over the room: the photo, a close button, and buttons to
// save it to the photo album or send it by e-mail (a share button exists but
// is hidden). Built when it enters the stage; takes every touch.

#include "engine/scene/Sprite.h"
#include "toolkit/GameMediator.h"

class PrintScreen : public GameMediator {
public:
    static PrintScreen* create();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    PrintScreen() = default;
    void buildFrame();

    engine::Sprite* close_ = nullptr;
    engine::Sprite* share_ = nullptr;
    engine::Sprite* photos_ = nullptr;
    engine::Sprite* email_ = nullptr;
};
