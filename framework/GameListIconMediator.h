#pragma once
// An entry of a room's icon list: passes the touches and taps of its cell
// on to the room that owns it (its parent node), while that room is on the
// stage.

#include <string>

#include "framework/ListIconMediator.h"
#include "framework/ListIconOwner.h"

class GameListIconMediator : public ListIconMediator {
public:
    static GameListIconMediator* create();
    // A new entry showing the picture file (the picture is named after the
    // file; the knife, fork and spoon strip pictures lean by 30 degrees),
    // with an optional badge and an overlay picture (tag 99) on the picture.
    static GameListIconMediator* initSprite(int num, const std::string& picture, const std::string& badge,
                                            const std::string& overlay);

    virtual int getnum() const { return num_; }
    virtual void setnum(int num) { num_ = num; }
    virtual engine::Node* getparentNode() const { return parentNode_; }
    // The owning room; it must also be a ListIconOwner to be told anything.
    virtual void setparentNode(engine::Node* node) { parentNode_ = node; }

    void onBeginTouch(engine::Touch* touch) override;
    void onMoveTouch(engine::Touch* touch) override;
    void onEndTouch(engine::Touch* touch) override;
    void onClick() override;

private:
    GameListIconMediator() { setClassName("GameListIconMediator"); }
    // The owner, while it is on the stage.
    ListIconOwner* owner() const;

    int num_ = 0;
    engine::Node* parentNode_ = nullptr; // the room, which outlives its lists
};
