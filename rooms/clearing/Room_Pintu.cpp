/*
 * Runs one jigsaw from opening to closing by names: from the group's name it finds a loose piece,
 * its place and the placed piece. A touch only marks a loose piece, the first move starts its
 * drag, and later moves test whether the finger is over the place; a hit ends the drag and records
 * the piece in `landed_`. Closing and solving both set `leaving_` before anything moves, then go
 * through the same shrink. The yard is reached through Room_Clearing's static members, and the
 * solved result is written only once the shrink has ended.
 */
#include "rooms/clearing/Room_Pintu.h"

#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

constexpr int kPieces = 7;
constexpr const char* kPlaceName = "touming_";     // + the place number
constexpr const char* kPlacedPattern = "%d_1_clearing"; // after the group's name

// The name of the piece that sits in place `d`: group "yizi" and 3 give "yizi3_1_clearing". The
// loose one is "_yizi3_1_clearing", so the two differ by the leading "_" alone.
std::string placedPiece(const std::string& group, int d) {
    char tail[32];
    std::snprintf(tail, sizeof tail, kPlacedPattern, d);
    return group + tail;
}

// Loose pieces are the group's children named "_" and the placed piece's name.
bool isLoose(const Node& n, const std::string& group) { return n.name().rfind("_" + group, 0) == 0; }

} // namespace

Room_Pintu* Room_Pintu::create() { return initialised(new Room_Pintu()); }

bool Room_Pintu::init() {
    setClassName("Room_Pintu");
    layoutRoot = GameReaderManager::getNodeReaderFile(assets::kJigsawLayout, "center", 4);
    if (!layoutRoot) return false; // the loader has said which file and why
    addChild(layoutRoot);
    const Room_Clearing* yard = Room_Clearing::_clearing;
    // Chosen once, here: a later change of `chairChosen` does not touch an open puzzle. Without a
    // yard it is the table's.
    groupName = yard && yard->chairChosen ? assets::kChairGroupNode : assets::kTableGroupNode;
    group = layoutRoot->childByName(groupName);
    if (group) group->setVisible(true);
    for (auto& arrow : Room_Clearing::zhuoyiArrowVector) arrow->setVisible(false);
    // Once grown, a hand shows the first loose piece its place.
    runAction(Sequence::create({Delay::create(0.4), CallFunc::create([this] { showAPieceItsPlace(); })}));
    return true;
}

void Room_Pintu::showAPieceItsPlace() {
    // The hand is held back if the player picked up a piece or closed the puzzle during the 0.4 s
    // before this runs.
    if (!group || leaving_ || getClickTargetNode() || getDropTargetNode()) return;
    for (Node* child : group->children()) {
        if (isLoose(*child, groupName) && child->isVisible()) {
            GameOther::handFunc(this, child, group->childByName(kPlaceName + std::string(1, placeOf(child->name()))));
            return;
        }
    }
}

DragRule Room_Pintu::dragRule(const Node& item) const {
    DragRule rule;
    if (isLoose(item, groupName)) rule.copyPicture = placedName(item.name()) + ".png";
    return rule;
}

bool Room_Pintu::onTouchBegan(Touch* touch) {
    // On its way back into the furniture, or with a piece still flying
    // back, the puzzle takes touches and does nothing with them.
    if (leaving_ || getDropTargetNode() || !group) return true;
    GameOther::removeHandFunc(this);
    const Vec2 at = touch->location();
    if (GameOther::getIsClickNode(layoutRoot->childByName(assets::kJigsawCloseNode), at)) {
        // Set before the shrink starts, so a second touch during its 0.2 s cannot start another.
        // The solved flags stay as they were, and the pieces placed so far are recorded only in
        // this puzzle.
        leaving_ = true;
        shrinkIntoFurniture([] {
            for (auto& arrow : Room_Clearing::zhuoyiArrowVector) arrow->setVisible(true);
        });
        return true;
    }
    // Only loose pieces are picked up (a place or the shadow would be
    // hidden by a drag, and the piece for it could never be put down).
    for (Node* child : group->children()) {
        if (child->name() != GameOther::kNoClickName && isLoose(*child, groupName) &&
            GameOther::getIsClickNode(child, at)) {
            // Only marked here; a touch that never moves lets go of the piece again in
            // onTouchEnded without a drag.
            setClickTargetNode(child);
            break;
        }
    }
    return true;
}

void Room_Pintu::onTouchMoved(Touch* touch) {
    if (getDropTargetNode()) {
        // The first move only begins the drag, so the snap test runs from the second move on.
        decodeGameEffect(touch);
        onMove(touch);
    } else if (Node* piece = getClickTargetNode()) {
        setDropTargetNode(piece);
        onBegin(touch);
    }
}

// Lifting the finger places nothing: a piece lands only by a move over its place while it is held.
void Room_Pintu::onTouchEnded(Touch* touch) {
    setClickTargetNode(nullptr);
    onEnd(touch);
}

void Room_Pintu::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

std::string Room_Pintu::placedName(const std::string& piece) const {
    const auto at = piece.find(groupName);
    return at == std::string::npos ? piece : piece.substr(at);
}

// In "_yizi3_1_clearing" the group has 4 letters, so index 5 holds '3'. Being one character, the
// number must stay between 1 and 9; a tenth piece would read as place 1. A name that ends with the
// group gives '\0'.
char Room_Pintu::placeOf(const std::string& piece) const {
    return piece.size() > groupName.size() + 1 ? piece[groupName.size() + 1] : '\0';
}

void Room_Pintu::decodeGameEffect(Touch* touch) {
    Node* held = getDropTargetNode();
    Sprite* copy = dropIcon();
    if (!held || !copy || !group) return;
    const std::string name = held->name();
    Node* place = group->childByName(kPlaceName + std::string(1, placeOf(name)));
    // The margin grows with the window and loses its fraction: a scale of 1.5 gives 45, 0.75 gives
    // 22. The finger's position is tested, not the picture's.
    const int size = static_cast<int>(GameOther::getWindowSmallScale() * 30);
    if (!GameOther::getIsClickRectNode(place, touch->location(), size, false)) return;

    // A sprite of its own does the spin, so the drag can end below without waiting half a second
    // for it.
    Sprite* spinning = cloneSprite(copy);
    addChild(spinning, 1);
    spinning->setScale(copy->scaleX(), copy->scaleY());
    spinning->setPosition(copy->position());
    const std::string placed = placedName(name);
    // One full turn while the scale drops by a fixed 0.2, so from 1 to 0.8. Then the sprite goes
    // and the hidden piece in the place appears, which makes the swap look like one piece
    // settling.
    spinning->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(0.5, copy->scaleX() - 0.2f, copy->scaleY() - 0.2f), RotateBy::create(0.5, 360)}),
         CallFunc::create([this, placed](Node* done) {
             GameSoundManager::getInstance()->playEffect(assets::kPuzzlePlaceEffect);
             done->removeFromParent();
             if (Node* piece = group->childByName(placed)) piece->setVisible(true);
         })}));
    // The drag ends at once, without the flight back; the loose piece goes.
    // It counts as placed now, while it still spins: a quick close after the
    // last piece undoes nothing.
    onEndCallBack();
    // Hidden after the drag has ended, so that nothing done to the piece by onEndCallBack can
    // bring it back into view.
    held->setVisible(false);
    setClickTargetNode(nullptr);
    landed_.insert(placed);
    checkPintuDone();
}

void Room_Pintu::checkPintuDone() {
    if (!group || leaving_) return;
    int placed = 0;
    // Counts the seven expected names found in `landed_`, a set, so a piece recorded twice would
    // still count once.
    for (int d = 1; d <= kPieces; ++d) placed += landed_.count(placedPiece(groupName, d)) > 0;
    if (placed < kPieces) return;
    leaving_ = true;
    const bool chair = groupName == assets::kChairGroupNode;
    // The 1 s wait covers the last piece's 0.5 s spin and leaves the finished picture in view for
    // another 0.5 s.
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this, chair] {
                                    shrinkIntoFurniture([chair] {
                                        Room_Clearing* yard = Room_Clearing::_clearing;
                                        if (!yard) return;
                                        (chair ? yard->chairSolved : yard->tableSolved) = true;
                                        // The first puzzle solved only sets its flag; the second
                                        // finds both set and starts the spell.
                                        if (yard->chairSolved && yard->tableSolved) yard->setPintuOK();
                                        // The solved furniture's arrow goes; the other shows again.
                                        const std::string solved = chair ? assets::kChairHeapNode : assets::kTableHeapNode;
                                        auto& arrows = Room_Clearing::zhuoyiArrowVector;
                                        // Erasing yields the next arrow, so the iterator steps
                                        // forward only when an arrow stays.
                                        for (auto it = arrows.begin(); it != arrows.end();) {
                                            if ((*it)->name() == solved) {
                                                (*it)->removeFromParent();
                                                it = arrows.erase(it);
                                            } else {
                                                (*it)->setVisible(true);
                                                ++it;
                                            }
                                        }
                                    });
                                })}));
}

// Used for both closing and solving; `then` holds what differs. If the furniture is not found, the
// puzzle shrinks towards (0, 0).
void Room_Pintu::shrinkIntoFurniture(std::function<void()> then) {
    const bool chair = groupName == assets::kChairGroupNode;
    const Node* furniture = Room_Clearing::yardChild(chair ? assets::kChairHeapNode : assets::kTableHeapNode);
    const Vec2 into = furniture ? furniture->worldPosition() : Vec2{};
    runAction(Sequence::create({Spawn::create({ScaleTo::create(0.2, 0), MoveTo::create(0.2, into)}),
                                CallFunc::create([then = std::move(then)](Node* puzzle) {
                                    // `then` runs before the removal, since removing the puzzle
                                    // may destroy it together with the action that is running this
                                    // callback.
                                    then();
                                    puzzle->removeFromParent();
                                })}));
}
