#pragma once
// One entry of a scrolling icon list: a small layer holding a picture, with
// an optional badge, top and bottom picture and a tick. It takes no touches
// of its own: the list hands it the touches of its cell.

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameMediator.h"

class ListIconMediator : public GameMediator {
public:
    static constexpr int kPictureTag = 111;
    static constexpr int kRewardBadgeTag = 1221;
    static constexpr int kTickTag = 222;

    // The list's touches on this entry's cell; the base versions do nothing.
    virtual void onBeginTouch(engine::Touch* touch);
    virtual void onMoveTouch(engine::Touch* touch);
    virtual void onEndTouch(engine::Touch* touch);
    // A tap on the entry.
    virtual void onClick();

    // The standard make-up: `picture` (tag 111) at the icon's origin, the
    // icon half the picture's width + 80 wide and its height + 50 tall.
    // Optional pictures by file name (empty for none): a badge at the
    // centre ("getfree.png" is the get-free badge, tag 1221, over the
    // picture; every badge joins the badge list of GameData), a top picture
    // hanging from the top edge and a bottom picture under the picture.
    void addFileName(engine::Sprite* picture, const std::string& badge, const std::string& top,
                     const std::string& bottom);
    // The tick "dui.png" at the bottom-right corner (tag 222); noClickIcon removes it.
    void addClickIcon();
    void noClickIcon();

    engine::Sprite* picture() const;

    // Entries take no input of their own.
    void onEnter() override { enterWithoutInput(); }

protected:
    ListIconMediator() { setClassName("ListIconMediator"); }
};
