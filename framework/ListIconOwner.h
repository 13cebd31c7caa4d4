#pragma once
// What a room that builds icon lists does with their entries: the touches
// of a pulled-out entry and taps on an entry. `picture` is the entry's
// picture (tag 111), `num` its index in its list.

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

class ListIconOwner {
public:
    virtual void onBeginTouch(engine::Sprite* picture, engine::Touch* touch) = 0;
    virtual void onMoveTouch(engine::Touch* touch, engine::Sprite* picture, int num) = 0;
    virtual void onEndTouch(engine::Touch* touch, engine::Sprite* picture, int num) = 0;
    virtual void onListClick(engine::Sprite* picture, int num) = 0;

protected:
    ~ListIconOwner() = default;
};
