// The cleaning tools: trash into the box, the sprayer and the cloth on the
// dirt, the rake over the leaves. Each runs on every move while its tool is
// held, and lets go of the tool itself once its step is done.

#include <algorithm>

#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

// Carries out the yard's cleaning steps: trash goes into its box, dirt is sprayed and then wiped,
// leaves are raked together. Each handler tests the nodes against the touch or a point offset from
// it, starts actions on those it hits and gives the tool up through releaseTool. Progress is kept
// on the nodes and in the arrow lists, not in counters: a tag marks a sprayed or wiped spot, a
// drawing order marks a raked leaf, and an emptied arrow list ends the trash or the wiping. A
// finished job calls setMofabang with its own spell.
void play(const char* effect) { GameSoundManager::getInstance()->playEffect(effect); }

// Takes the arrow of that name out of `arrows` and off the yard.
void removeArrow(std::vector<Ptr<Sprite>>& arrows, const std::string& name) {
    // Only the first arrow of that name goes, and an unknown name changes nothing. The arrow
    // leaves its parent before the erase, because the erase invalidates `it`.
    auto it = std::find_if(arrows.begin(), arrows.end(), [&name](const Ptr<Sprite>& a) { return a->name() == name; });
    if (it == arrows.end()) return;
    (*it)->removeFromParent();
    arrows.erase(it);
}

// A sprayed spot foams, so the child sees it is done and waits for the cloth.
void suds(Node* spot) {
    // The foam is a child of the spot, so it is placed in the spot's own space and leaves the yard
    // with the spot when the cloth removes it.
    Sprite* foam = Sprite::create(assets::kYardFoam);
    foam->setPosition(spot->contentSize().width * 0.5f, spot->contentSize().height * 0.5f);
    foam->setScale(0);
    spot->addChild(foam);
    foam->runAction(ScaleTo::create(0.2, 1));
}

// Where a point of the room (window space) lies in `node`'s parent.
Vec2 inParentOf(Node* node, Vec2 world) { return node->parent()->convertToNodeSpace(world); }

} // namespace

// Ends a carry from code instead of waiting for the finger to lift. Handlers that need the carried
// copy's place or scale read them before calling this.
void Room_Clearing::releaseTool() {
    setClickTargetNode(nullptr);
    onEndCallBackManural();
}

// ---- trash ---------------------------------------------------------------------

void Room_Clearing::toolsFuncLaji(Touch* touch) {
    // Every move away from the box ends at the check below. The name is copied because the landing
    // callback needs it after this method has returned.
    Node* box = yardChild(assets::kTrashBoxNode);
    Node* piece = getDropTargetNode();
    Sprite* copy = dropIcon();
    if (!piece || !copy || !GameOther::getIsClickRectNode(box, touch->location(), yard::kToolHitSize, false)) return;
    const std::string name = piece->name();
    // The real piece takes over where the floating copy is, so the flight starts under the finger.
    // Positions are relative to the parent, hence the conversion.
    piece->setPosition(inParentOf(piece, copy->worldPosition()));
    piece->setVisible(true);
    // The piece flies to a point one box height above the box's position, then drops while turning
    // twice. With the box at (300, 100) and 80 high, it goes to (300, 180) and falls to (300,
    // 100).
    const Vec2 boxAt = inParentOf(piece, box->worldPosition());
    const float boxHeight = box->contentSize().height;
    piece->runAction(Sequence::create(
        {MoveTo::create(0.2, {boxAt.x, boxAt.y + boxHeight}), CallFunc::create([] { play(assets::kBallCatchEffect); }),
         Spawn::create({RotateBy::create(0.2, 720), MoveTo::create(0.2, boxAt)}),
         CallFunc::create([this, name](Node* landed) {
             landed->setVisible(false);
             Node* inBox = yardChild(assets::kTrashBoxNode);
             if (Node* shown = inBox ? inBox->childByName(name + "_Copy") : nullptr) shown->setVisible(true);
             // The arrow goes only when its piece has landed, so an empty list means that the last
             // piece is in the box and not still flying.
             removeArrow(trashArrows, name);
             if (trashArrows.empty()) {
                 zoomBack([this] { setMofabang(yard::kTrashSpell); });
                 Node* end = yardChild(assets::kTrashBoxEndNode);
                 if (inBox && end) inBox->runAction(MoveTo::create(1, end->position()));
             }
             setLajiArrowVisiable(true);
         })}));
    // The tool is released while the flight is still running, which works because the piece itself
    // flies and not the carried copy.
    releaseTool();
}

// ---- dirt: spray every spot, then wipe each ----------------------------------------------

void Room_Clearing::toolsFuncPenwu(Touch* touch) {
    Node* sprayer = getDropTargetNode();
    Node* dirt = yardChild(assets::kDirtNode);
    if (!sprayer || !dirt) return;
    // The nozzle, at the upper right of the sprayer under the finger.
    const Size s = sprayer->contentSize();
    // Half the sprayer's size is added each way: a finger at (400, 300) with a sprayer of 100 by
    // 60 sprays at (450, 330).
    const Vec2 nozzle = touch->location() + Vec2{s.width * 0.5f, s.height * 0.5f};
    for (Node* spot : dirt->children()) {
        // The tag keeps later moves over a foaming spot from repeating the sound, the mist and the
        // foam. The loop goes on after a hit, so one move can spray several spots.
        if (spot->tag() == yard::kSprayedTag ||
            !GameOther::getIsClickRectNode(spot, nozzle, yard::kToolHitSize, false)) {
            continue;
        }
        play(assets::kCleanerEffect);
        if (Sprite* copy = dropIcon()) {
            if (ParticleSystem* mist = ParticleSystem::create(GameOther::getPlatformPlist(assets::kSprayMist))) {
                mist->setScale(-mist->scale()); // written blowing the other way
                const Size c = copy->contentSize();
                mist->setPosition(c.width * 0.5f + GameOther::getWindowSmallScale() * 20, c.height);
                // As a child of the carried copy the mist follows the finger.
                copy->addChild(mist);
            }
        }
        spot->setTag(yard::kSprayedTag);
        suds(spot);
        // Arrows are hidden here and not taken out: the cloth step needs the full list, since it
        // removes one arrow per wiped spot and ends when none is left.
        for (auto& arrow : dirtArrows) {
            if (arrow->name() == spot->name()) arrow->setVisible(false);
        }
        const bool allSprayed =
            std::none_of(dirtArrows.begin(), dirtArrows.end(), [](const Ptr<Sprite>& a) { return a->isVisible(); });
        if (allSprayed) {
            // The sprayer stays in the hand a moment, then the cloth comes.
            runAction(Sequence::create({Delay::create(2), CallFunc::create([this] {
                                            releaseTool();
                                            if (Node* used = yardChild(assets::kSprayerNode)) used->setVisible(false);
                                            itemsMoveIn("", yardChild(assets::kClothNode));
                                        })}));
        }
    }
}

void Room_Clearing::toolsFuncMabu(Touch* touch) {
    Node* dirt = yardChild(assets::kDirtNode);
    if (!dirt) return;
    for (Node* spot : dirt->children()) {
        if (spot->tag() == yard::kWipedTag ||
            !GameOther::getIsClickRectNode(spot, touch->location(), yard::kToolHitSize, false)) {
            continue;
        }
        play(assets::kWipeClothEffect);
        // A wiped spot stays among the children for the half second of its fade, and the tag keeps
        // the next moves from wiping it again. Taking it out at the end of the fade also leaves
        // the list unchanged while this loop walks it.
        spot->setTag(yard::kWipedTag);
        spot->runAction(
            Sequence::create({FadeOut::create(0.5), CallFunc::create([](Node* wiped) { wiped->removeFromParent(); })}));
        removeArrow(dirtArrows, spot->name());
        if (dirtArrows.empty()) {
            // The zoom starts with the last wipe, while the cloth stays in the hand for two more
            // seconds.
            zoomBack([this] { setMofabang(yard::kDirtSpell); });
            runAction(Sequence::create({Delay::create(2), CallFunc::create([this] {
                                            releaseTool();
                                            if (Node* used = yardChild(assets::kClothNode)) used->setVisible(false);
                                        })}));
        }
    }
}

// ---- leaves ---------------------------------------------------------------------------------

void Room_Clearing::toolsFuncPazi(Touch* touch) {
    Node* leaves = yardChild(assets::kLeavesNode);
    Sprite* copy = dropIcon();
    Node* pile = leaves ? leaves->childByTag(yard::kLeafPileTag) : nullptr;
    if (!copy || !pile) return;
    // The rake's head lies left of the finger, three eighths of the rake along.
    const float reach = copy->contentSize().width * 0.375f;
    // A copy 160 wide has a reach of 60; at a scale of 0.5 the head lies 30 left of the finger.
    // The hit size below uses the unscaled 60.
    const Vec2 head{touch->location().x - reach * copy->scaleX(), touch->location().y};
    const int size = static_cast<int>(reach);
    const std::vector<Node*> all = leaves->children(); // raking a leaf changes the drawing order
    for (Node* leaf : all) {
        if (!GameOther::getIsClickRectNode(leaf, head, size, false)) continue;
        // One rustle serves for all leaves: the flag is not cleared in this method.
        if (!leafSoundPlayed) {
            play(assets::kLeavesEffect);
            leafSoundPlayed = true;
        }
        GameOther::arrowRemoveFunc();
        // The drawing order doubles as the raked mark. Without this check a leaf under the rake
        // would be thrown to a new place on every move.
        if (leaf->localZOrder() == yard::kRakedZ) continue;
        leaf->setLocalZOrder(yard::kRakedZ);
        Random& random = Random::shared();
        // Both axes share one distance and differ only in sign, so a leaf lands on a diagonal of
        // the pile: with the pile at (200, 100) and d = 15, one outcome is (215, 85).
        const float d = static_cast<float>(random.between(10, 25));
        const float dx = random.between(0, 1) == 0 ? d : -d;
        const float dy = random.between(0, 1) == 0 ? d : -d;
        const Vec2 p = pile->position();
        leaf->runAction(MoveTo::create(0.2, {p.x + dx, p.y + dy}));
    }
    // The pile is one of these children too, so it must also have the raked order before the step
    // counts as done.
    const auto& now = leaves->children();
    if (std::all_of(now.begin(), now.end(), [](Node* n) { return n->localZOrder() == yard::kRakedZ; })) {
        // A clone fades out in place of the carried copy, so the tool can be released at once; the
        // spell waits for the end of the fade.
        Sprite* rake = cloneSprite(copy);
        addChild(rake, 1);
        rake->setScale(copy->scaleX(), copy->scaleY());
        rake->setPosition(copy->position());
        rake->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([this](Node* done) {
                                              done->removeFromParent();
                                              setMofabang(yard::kLeavesSpell);
                                          })}));
        releaseTool();
    }
}
