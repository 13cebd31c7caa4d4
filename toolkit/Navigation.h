#pragma once
// The ways to the other screens: the title, house selection and a room.
// The layers below the shell (the menu bar, the room base's loading switch,
// the dialog box) never name a screen; they ask the navigation that the
// shell installs at start-up.

#include <memory>

#include "toolkit/HouseIndex.h"

class Navigation {
public:
    virtual ~Navigation() = default;

    // Replaces the scene by the title scene, as reached from a room.
    virtual void toTitle() = 0;
    // Replaces the scene by house selection.
    virtual void toStreet() = 0;
    // Replaces the scene by the room host building the room of `index`.
    virtual void toRoom(HouseIndex index) = 0;
    // The room of `index` comes next (its house touched, a dialog's button
    // pressed): its pictures start loading off the frame. Nothing by default.
    virtual void prepareRoom(HouseIndex) {}
    // The title may come next (the splash plays, the menu's home button
    // shows): its pictures start loading off the frame. Nothing by default.
    virtual void prepareTitle() {}

    // Installs the game's navigation for the rest of the run (or until the
    // next install).
    static void install(std::unique_ptr<Navigation> navigation);
    // The installed navigation; null before the first install, when asking
    // for another screen does nothing.
    static Navigation* installed();
};
