#pragma once
// The dialog box: tells the player what to do next and leads straight to the
// room that fixes it. One layout holds the parts of every dialog; the index
// picks which are shown, and only shown parts react.

#include "framework/GameDropMediator.h"
#include "toolkit/Progress.h"

class Room_Alert : public GameDropMediator, public progress::Room_Alert {
public:
    static constexpr int kDialogTag = 99;

    // Reads `alertIndex`; null when the layout cannot be loaded.
    static Room_Alert* create();
    // Opens dialog `index` over `opener`: a full-window shade named
    // "noclick", kept in `shade` (the opener's class-level reference), then
    // the dialog (z-order 10, tag 99) scaling in elastically over 1 s.
    // Returns the dialog, or null, with no shade laid, when it could not be built.
    static Room_Alert* openOver(engine::Node* opener, int index, engine::Ptr<engine::Node>& shade);

    bool onTouchBegan(engine::Touch* touch) override;

    bool isActive() const { return active_; }

private:
    Room_Alert() = default;
    bool init() override;

    engine::Node* layout_ = nullptr;
    bool active_ = false;
};
