#pragma once
// The photo frame over the room: the photo, a close button, and buttons to
// save it to the photo album or send it by e-mail (a share button exists but
// is hidden). Built when it enters the stage; takes every touch.

#include "engine/scene/Sprite.h"
#include "toolkit/GameMediator.h"

class PrintScreen : public GameMediator {
public:
    static PrintScreen* create();
    // A new frame added to `holder` (the menu). While the frame shows, the
    // holder is drawn in front of its siblings: a room may add layers after
    // its menu (the yard's task bar), and the frame covers the whole room.
    static PrintScreen* openIn(engine::Node* holder);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    PrintScreen() = default;
    void buildFrame();
    void close();

    engine::Sprite* close_ = nullptr;
    engine::Sprite* share_ = nullptr;
    engine::Sprite* photos_ = nullptr;
    engine::Sprite* email_ = nullptr;
    int holderZ_ = 0; // the holder's drawing order before the frame came
};
