#pragma once
// The jigsaw puzzle of the chair or the table, opened over the yard when
// the player touches either: seven loose pieces, each snapping onto its own
// place only. All seven in place, the puzzle shrinks back into the
// furniture and counts as solved; once the chair and the table both are,
// the witch casts her spell. The close button shrinks it back unsolved.

#include <functional>
#include <set>
#include <string>

#include "engine/input/Touch.h"
#include "framework/GameDropMediator.h"

class Room_Pintu : public GameDropMediator {
public:
    // Reads which furniture it is for from the yard (Room_Clearing::_clearing).
    static Room_Pintu* create();

    std::string groupName;                 // "yizi" (the chair) or "zhuozi" (the table)
    engine::Node* layoutRoot = nullptr;    // "pintu_clearing.csb", a child of the puzzle
    engine::Node* group = nullptr;         // the layout root's child named `groupName`

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The snap test, on every move while a piece is held.
    void decodeGameEffect(engine::Touch* touch);
    // All seven pieces dropped on their places (the last may still spin in):
    // the puzzle goes back into its furniture, solved.
    void checkPintuDone();

    // A loose piece is dragged as the picture of the piece in its place.
    DragRule dragRule(const engine::Node& item) const override;

protected:
    Room_Pintu() = default;
    bool init() override;

private:
    // The puzzle shrinks into the furniture in 0.2 s, then `then`.
    void shrinkIntoFurniture(std::function<void()> then);
    // A hand slides from a loose piece to its place, until the child touches.
    void showAPieceItsPlace();
    // The piece's place number: the character after "_" and the group's name.
    char placeOf(const std::string& piece) const;
    std::string placedName(const std::string& piece) const;
    bool leaving_ = false; // closed, or all seven sit: touches no longer count
    std::set<std::string> landed_; // the placed pieces dropped on their places
};
