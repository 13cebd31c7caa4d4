// The garden tools: at the lamp the shovel digs, the fertiliser is poured
// and the can waters the bed (a tree grows); at the river the river shovel
// digs the mud out. Each runs on every move while its tool is held.

#include "assets/clearing/names.h"
#include "assets/selection/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Stage.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

// Plays the planting steps at the lamp and the digging at the river, each set off when the carried
// tool comes over its target. The lamp's steps are chained by callbacks: the shovel's end brings
// in the fertiliser, the emptied bag brings in the watering can, and the can's end zooms back for
// the spell. A step hands the work to a clone or to a node of the layout and then releases the
// tool, so the animation needs no finger. The bag and the can share pourTilt, which has to start
// from 0 for each of them.
bool onTarget(const char* target, Touch* touch) {
    return GameOther::getIsClickRectNode(Room_Clearing::yardChild(target), touch->location(), yard::kToolHitSize,
                                         false);
}

// A copy of the carried tool, left in the room where the finger holds it.
Sprite* leaveCopy(Room_Clearing& room, Sprite* carried) {
    // Has to run before releaseTool, as it reads the carried sprite. The position is taken over
    // unchanged, so both sprites are placed in the same space.
    Sprite* copy = GameDropMediator::cloneSprite(carried);
    room.addChild(copy, 1);
    copy->setScale(carried->scaleX(), carried->scaleY());
    copy->setPosition(carried->position());
    return copy;
}

void setFlipped(Node* node, bool flipped) {
    // A null node or one that is not a sprite is passed over, since the cast then gives null.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setFlippedX(flipped);
}

// What a tool leaves on the lamp's bed comes in while the tool works, so the
// child sees the bed change before the tree grows.
void showOnBed(const char* name, double after, double seconds) {
    Node* over = Room_Clearing::yardChild(name);
    if (!over) return;
    // Opacity goes to 0 first, so that Show after the delay reveals nothing yet and the fade alone
    // brings the node in.
    over->setOpacity(0);
    over->runAction(Sequence::create({Delay::create(after), Show::create(), FadeIn::create(seconds)}));
}

} // namespace

// Turns the carried copy 2 degrees further per call, which means per move. The limit is tested
// before the step, so the tilt ends one step past it: with -20, a tilt of -20 still passes and
// becomes -22, and the next call stops. The limit applies to pourTilt, not to the copy's own
// rotation.
void Room_Clearing::tiltPouringTool(float limit) {
    Sprite* copy = dropIcon();
    if (!copy || pourTilt < limit) return;
    pourTilt -= 2;
    copy->setRotation(copy->rotation() - 2);
}

// One dig takes 0.4 s down, 0.2 s back and a 0.1 s rest, so three take 2.1 s. The turns of 30 and
// -30 cancel out, and each dig starts from the same angle. The sound and the soil come at the
// lowest point, 0.4 s into each dig.
Action* Room_Clearing::digThreeTimes(bool river) {
    auto* dig = Sequence::create({RotateBy::create(0.4, 30), CallFunc::create([this, river] {
                                      GameSoundManager::getInstance()->playEffect(assets::kShovelEffect);
                                      songtuShow(river);
                                  }),
                                  RotateBy::create(0.2, -30), Delay::create(0.1)});
    return Repeat::create(dig, 3);
}

// ---- the lamp: dig, fertilise, water ---------------------------------------------------

void Room_Clearing::toolsFuncChanzi(Touch* touch) {
    Sprite* carried = dropIcon();
    if (!carried || !onTarget(assets::kLampBedNode, touch)) return;
    GameOther::arrowRemoveFunc();
    Sprite* shovel = leaveCopy(*this, carried);
    Node* spot = yardChild(assets::kShovelDigNode); // the layout's digging spot, first of its name
    // Without the layout's digging spot the shovel digs where it was let go.
    const Vec2 digAt = spot ? spot->worldPosition() : carried->position();
    shovel->runAction(Sequence::create({Spawn::create({MoveTo::create(0.2, digAt), RotateTo::create(0.2, -60)}),
                                        digThreeTimes(false), CallFunc::create([this](Node* used) {
                                            // Reached after 0.2 + 2.1 = 2.3 s; only then does the
                                            // next tool come in.
                                            used->removeFromParent();
                                            itemsMoveIn(assets::kYardFertiliser, nullptr);
                                        })}));
    // The soil flies at 0.2 + 0.4 = 0.6 s, 1.3 s and 2.0 s, and the fade runs from 0.6 to 0.6 +
    // 1.4 = 2.0 s. A change to the dig's timing has to be matched here.
    showOnBed(assets::kDugBedNode, 0.6, 1.4); // from the first dig's soil to the third's
    releaseTool();
}

void Room_Clearing::toolsFuncHuafei(Touch* touch) {
    tiltPouringTool(-60); // the bag tips while carried, down to -62 degrees
    Sprite* carried = dropIcon();
    if (!carried || !onTarget(assets::kLampBedNode, touch)) return;
    GameOther::arrowRemoveFunc();
    // Left at -62, the tilt would already be below the watering can's limit of -20, and the can
    // would not tip at all.
    pourTilt = 0;
    Sprite* bag = leaveCopy(*this, carried);
    Node* tipped = yardChild(assets::kFertiliserPourNode);
    const Vec2 pourAt = tipped ? tipped->worldPosition() : carried->position();
    // The clone only covers the way to the pouring place; there pourFertiliser shows the layout's
    // own tipped bag instead.
    bag->runAction(Sequence::create({MoveTo::create(0.2, pourAt), CallFunc::create([this](Node* moved) {
                                         moved->removeFromParent();
                                         pourFertiliser();
                                     })}));
    releaseTool();
}

// Shows the tipped bag and runs the grains' pictures, then fades the bag out. The watering can
// comes in at the very end of this chain, so the lamp's steps go on only through these callbacks.
void Room_Clearing::pourFertiliser() {
    Node* tipped = yardChild(assets::kFertiliserPourNode);
    Node* grains = yardChild(assets::kFertiliserGrainsNode);
    if (!tipped || !grains) return;
    tipped->setVisible(true);
    grains->setVisible(true);
    showOnBed(assets::kFertilisedBedNode, 0.4, 2); // as the grains fall
    // The callback runs on the grains, so it has to hold the bag itself until the pictures are
    // through.
    Ptr<Node> bag(tipped);
    grains->runAction(Sequence::create(
        {createAnimation(), CallFunc::create([this, bag](Node* poured) {
             poured->setVisible(false);
             bag->runAction(Sequence::create({FadeOut::create(0.5), CallFunc::create([this](Node* empty) {
                                                  empty->setVisible(false);
                                                  // The fade leaves the opacity at 0. It is put back
                                                  // once the node is hidden, so that setVisible(true)
                                                  // is enough to show the bag again.
                                                  empty->setOpacity(255);
                                                  itemsMoveIn(assets::kYardWateringCan, nullptr);
                                              })}));
         })}));
}

Action* Room_Clearing::createAnimation() {
    std::vector<std::string> frames;
    // Pictures 1 and 2 start the pour, 3 to 5 run three times to draw it out, and 6 and 7 end it:
    // 2 + 9 + 2 = 13 pictures. Each call asks for a range of one picture, hence front().
    for (int n : {1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7}) {
        frames.push_back(Animate::numberedPictures(assets::kFertiliserFrames.pattern, n, n).front());
    }
    return Animate::create(std::move(frames), 0.2, 1, true);
}

void Room_Clearing::toolsFuncShuihu(Touch* touch) {
    tiltPouringTool(-20); // the can tips while carried, down to -22 degrees
    Node* can = yardChild(assets::kWateringNode);
    if (!can || !onTarget(assets::kLampBedNode, touch)) return;
    GameOther::arrowRemoveFunc();
    pourTilt = 0;
    // The layout's own can does the watering, so no clone is left behind here.
    can->setVisible(true);
    GameSoundManager::getInstance()->playLoopEffect(assets::kWaterSprayEffect, true);
    // Kept in a member because the callback two seconds later has to take it down. It can be null,
    // so both uses test it.
    waterEffect = ParticleSystem::create(GameOther::getPlatformPlist(assets::kFountain));
    if (waterEffect) {
        const float w = can->contentSize().width;
        // The water starts left of the can's position and below it: a can 120 wide at (300, 200)
        // gives (250, 170).
        waterEffect->setPosition(can->position().x - w * 0.5f + 10, can->position().y - w * 0.25f);
        _node->addChild(waterEffect.get());
    }
    can->runAction(Sequence::create({Delay::create(2), CallFunc::create([this] {
                                         // The spray sound loops until it is stopped by name, so
                                         // this has to run when the water ends.
                                         GameSoundManager::getInstance()->stopLoopEffect(assets::kWaterSprayEffect);
                                         if (waterEffect) waterEffect->removeFromParent();
                                         waterEffect = nullptr;
                                     }),
                                     FadeOut::create(0.5), CallFunc::create([this](Node* watered) {
                                         watered->setVisible(false);
                                         watered->setOpacity(255);
                                         zoomBack([this] { setMofabang(yard::kLampSpell); });
                                     })}));
    // The tree takes 2 s to fade in and the zoom back starts after 2.5 s, so it is fully grown by
    // then.
    if (Node* tree = yardChild(assets::kTreeNode)) {
        tree->setVisible(true);
        tree->setOpacity(0);
        tree->runAction(FadeIn::create(2));
    }
    releaseTool();
}

// ---- the river --------------------------------------------------------------------------

void Room_Clearing::toolsFuncChanziNisha(Touch* touch) {
    Sprite* carried = dropIcon();
    if (!carried || !onTarget(assets::kMudNodes[0], touch)) return;
    if (Node* shovel = yardChild(assets::kRiverShovelDigNode)) {
        // The layout position is read before the shovel is moved to the finger, because the shovel
        // glides back to it to dig.
        const Vec2 rest = shovel->position();
        shovel->setPosition(shovel->parent()->convertToNodeSpace(carried->worldPosition()));
        shovel->setVisible(true);
        shovel->runAction(Sequence::create({MoveTo::create(0.2, rest), digThreeTimes(true),
                                            CallFunc::create([](Node* used) { used->removeFromParent(); })}));
    }
    muddyWaterClears();
    releaseTool();
}

// The three mud pictures cross-fade: the first goes from 1 to 1.8 s while the second comes, and
// the second goes from 1.8 to 2.6 s while the third comes. The third is gone at 3.4 s, and only
// then does the view zoom back for the spell. The digging, 2.3 s long, is over before that.
void Room_Clearing::muddyWaterClears() {
    auto appear = [](Node* n) {
        n->setVisible(true);
        n->setOpacity(0);
    };
    if (Node* first = yardChild(assets::kMudNodes[0])) {
        first->runAction(Sequence::create({Delay::create(1), FadeOut::create(0.8)}));
    }
    if (Node* second = yardChild(assets::kMudNodes[1])) {
        second->runAction(Sequence::create(
            {Delay::create(1), CallFunc::create(appear), FadeIn::create(0.8), FadeOut::create(0.8)}));
    }
    if (Node* third = yardChild(assets::kMudNodes[2])) {
        const Size window = Stage::shared().windowSize();
        const Vec2 centre{window.width * 0.5f, window.height * 0.5f};
        third->runAction(Sequence::create(
            {Delay::create(1), CallFunc::create(appear), Delay::create(0.8), FadeIn::create(0.8), FadeOut::create(0.8),
             CallFunc::create([this, centre] { zoomBack(centre, [this] { setMofabang(yard::kMudSpell); }); })}));
    }
}

// Shows three soil pictures in turn, at 0.2, 0.28 and 0.36 s, and hides the last at 0.44 s. That
// is less than the 0.7 s between two digs, so everything is back in place before the next run
// reads `rest`.
void Room_Clearing::songtuShow(bool river) {
    Node* s1 = yardChild(assets::kYardSoilNodes[0]);
    Node* s2 = yardChild(assets::kYardSoilNodes[1]);
    Node* s3 = yardChild(assets::kYardSoilNodes[2]);
    if (!s1 || !s2 || !s3) return;
    const Vec2 rest = s1->position();
    // The river uses the lamp's soil pictures, mirrored and moved to its own spot. The last
    // callback undoes both, so a later run starts from the resting place again.
    if (river) {
        for (Node* s : {s1, s2, s3}) setFlipped(s, true);
        if (Node* by = yardChild(assets::kRiverSoilNode)) s1->setPosition(by->position());
        s2->setPosition(s1->position());
        s3->setPosition(s1->position());
    }
    // The whole sequence runs on the first picture, which reaches its callbacks as their argument;
    // the other two have to be held by them.
    Ptr<Node> second(s2), third(s3);
    s1->runAction(Sequence::create({Delay::create(0.2), Show::create(), Delay::create(0.08),
                                    CallFunc::create([second](Node* first) {
                                        first->setVisible(false);
                                        second->setVisible(true);
                                    }),
                                    Delay::create(0.08), CallFunc::create([second, third] {
                                        second->setVisible(false);
                                        third->setVisible(true);
                                    }),
                                    Delay::create(0.08), CallFunc::create([second, third, rest](Node* first) {
                                        third->setVisible(false);
                                        for (Node* s : {first, second.get(), third.get()}) {
                                            setFlipped(s, false);
                                            s->setPosition(rest);
                                        }
                                    })}));
}
