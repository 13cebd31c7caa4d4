// What the spells reveal, and the life it brings to the yard from then on.

#include <utility>

#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Random.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

// Starts what the spells bring about: the heaps fade, the tree bears cherries beside a lit lamp,
// animals come out of smoke, and the river runs with ripples. The helpers only build animals and
// actions; the methods place them and run them on nodes of the yard. Some actions end by
// themselves, such as an animal's run that removes it, while the cherries' swing, the lamp's
// lights and the ripples repeat for ever. A node that is not found leaves out its own part only.
Action* removeSelf() {
    return CallFunc::create([](Node* n) { n->removeFromParent(); });
}

// Mirrors by changing the sign of the scale, so the size is kept and a second turn restores the
// first direction.
Action* turnAbout() {
    return CallFunc::create([](Node* n) { n->setScaleX(-n->scaleX()); });
}

// One of the spell's animals, made and sized by its pose, still hidden.
Armature* animal(const char* name, float scaleX, float scaleY) {
    Armature* a = Armature::create(name);
    if (!a) return nullptr;
    // The size is set from the pose first, because the animal's place and the length of its run
    // are both worked out from contentSize.
    a->setContentSize(GameOther::getArmatureSize(a));
    a->animation().playWithIndex(0);
    a->setScale(scaleX, scaleY);
    a->setVisible(false);
    return a;
}

// How each animal leaves the yard, from where it appears; w and h are its own size.
Action* foxRun(Size s) { return Sequence::create({MoveTo::create(5, {-s.width * 0.2f, -s.height * 0.2f}), removeSelf()}); }

Action* rabbitRun(Size s) {
    // For a width of 200 the step is 40. Each zigzag goes 40 left and 40 right again while moving
    // down 80 in 6 s, so three of them end 240 lower after 18 s.
    const float step = s.width * 0.2f; // down the yard, one way and the other
    auto* zigzag = Sequence::create({CallFunc::create([](Node* n) { n->setScaleX(-0.2f); }),
                                     MoveBy::create(3, {-step, -step}),
                                     CallFunc::create([](Node* n) { n->setScaleX(0.2f); }),
                                     MoveBy::create(3, {step, -step})});
    return Sequence::create({Repeat::create(zigzag, 3), removeSelf()});
}

Action* butterfliesRun(Size s) {
    // Each spline counts from where the one before ended. With w = 100 and h = 40 the moves are
    // (300, 80), (-200, 20) and (450, 60), so the butterflies end (550, 160) from their start
    // after 11 s.
    const float w = s.width, h = s.height;
    return Sequence::create({CardinalSplineBy::create(3, {{0, 0}, {3 * w, 2 * h}}, 0), turnAbout(),
                             CardinalSplineBy::create(3, {{0, 0}, {-2 * w, h / 2}}, 0), turnAbout(),
                             CardinalSplineBy::create(5, {{0, 0}, {w / 2, -h / 2}, {4.5f * w, 1.5f * h}}, 0),
                             removeSelf()});
}

Action* beesRun(Size s) {
    // A wave of two crests, 2h high, that ends eight widths to the right at the starting height.
    const float w = s.width, h = s.height;
    return Sequence::create(
        {CardinalSplineBy::create(5, {{0, 0}, {2 * w, 2 * h}, {4 * w, 0}, {6 * w, 2 * h}, {8 * w, 0}}, 0), removeSelf()});
}

} // namespace

void Room_Clearing::zhuoyiZangwuRemove() {
    for (const char* heap : {assets::kChairHeapNode, assets::kTableHeapNode}) {
        // The heaps are only faded to nothing; the nodes stay in the yard.
        if (Node* n = yardChild(heap)) n->runAction(FadeOut::create(0.5));
    }
}

void Room_Clearing::shuzhiShow() {
    if (Node* tree = yardChild(assets::kTreeNode)) {
        // The cherries pop out one after another: (time to grow, wait before the next).
        constexpr std::pair<double, double> kPops[] = {{0.2, 0.1}, {0.1, 0.2}, {0.08, 0.1}, {0.1, 0.2},
                                                       {0.1, 0.3}, {0.1, 0.1}, {0.1, 0.2}};
        std::vector<Action*> pops;
        // kPops is read by the cherry's index, so its seven pairs are the most cherries this loop
        // can serve.
        for (std::size_t i = 0; i < assets::kCherryNodes.size(); ++i) {
            const double grow = kPops[i].first, wait = kPops[i].second;
            pops.push_back(CallFunc::create([i, grow](Node* t) {
                Node* cherry = t->childByName(assets::kCherryNodes[i]);
                if (!cherry) return;
                cherry->setVisible(true);
                cherry->setScale(0);
                cherry->runAction(ScaleTo::create(grow, 1));
            }));
            // The growing runs on the cherry and does not hold up the tree's sequence, so the
            // delay has to include it. The second cherry starts at 0.2 + 0.1 = 0.3 s, the third at
            // 0.6 s.
            pops.push_back(Delay::create(grow + wait));
        }
        tree->runAction(Sequence::create(pops));
        // Now and then a cherry swings on its stem.
        tree->runAction(RepeatForever::create(Sequence::create(
            {CallFunc::create([](Node* t) {
                 const int n = Random::shared().between(1, static_cast<int>(assets::kCherryNodes.size()));
                 Node* cherry = t->childByName(assets::kCherryNodes[static_cast<std::size_t>(n - 1)]);
                 if (!cherry) return;
                 // Two swings of 0.4 s and 0.2 s back to upright take 1 s. The next pick comes
                 // after 4 s, so even the same cherry chosen twice is at rest again.
                 auto* swing = Sequence::create({RotateTo::create(0.2, 10), RotateTo::create(0.2, -10)});
                 cherry->runAction(Sequence::create({Repeat::create(swing, 2), RotateTo::create(0.2, 0)}));
             }),
             Delay::create(1 + 3)})));
    }
    if (Node* lamp = yardChild(assets::kLampNode)) {
        lamp->setVisible(true);
        // The lights along the string come on in turn, one every 0.9 s, round and round.
        lampLightTag = yard::kFirstLampLightTag;
        lamp->runAction(RepeatForever::create(Sequence::create(
            {CallFunc::create([this](Node* l) {
                 if (Node* light = l->childByTag(lampLightTag)) {
                     light->setVisible(true);
                     light->setOpacity(0);
                     // 0.2 + 0.5 + 0.2 s fills the 0.9 s between two lights exactly, so one is
                     // dark just as the next begins.
                     light->runAction(
                         Sequence::create({FadeIn::create(0.2), Delay::create(0.5), FadeOut::create(0.2)}));
                 }
                 // After the last light the tag is set one below the first, and the increment that
                 // follows makes it the first. The tag is a member because it has to last from one
                 // round to the next.
                 if (lampLightTag == yard::kLastLampLightTag) lampLightTag = yard::kFirstLampLightTag - 1;
                 ++lampLightTag;
             }),
             Delay::create(0.9)})));
    }
}

void Room_Clearing::shuyeBaiyanShow(bool leaves) {
    Node* pile = yardChild(assets::kLeavesNode);
    Node* mark = pile ? pile->childByName(assets::kLeafPileMarkNode) : nullptr;
    // Without the mark, the smoke and the animals are placed from (0, 0).
    const Vec2 at = mark ? mark->position() : Vec2{};
    if (Armature* smoke = Armature::create(assets::kSmoke)) {
        smoke->animation().playWithIndex(0);
        smoke->setPosition(at);
        _node->addChild(smoke);
    }
    Armature* first = leaves ? animal(assets::kFox, -0.2f, 0.2f) : animal(assets::kButterflies, 1, 1);
    Armature* second = leaves ? animal(assets::kRabbit, 0.2f, 0.2f) : animal(assets::kBees, 1, 1);
    const float firstWidth = first ? first->contentSize().width : 0;
    if (first) {
        // The fox's scaleX is negative, so scaleY gives the shift its size without turning it
        // round. With the mark at x = 400 and a fox 200 wide at 0.2, the fox stands at 380 and the
        // rabbit at 420.
        first->setPosition(at.x - firstWidth * 0.5f * first->scaleY(), at.y);
        _node->addChild(first);
    }
    if (second) {
        second->setPosition(at.x + firstWidth * 0.5f * second->scaleX(), at.y);
        _node->addChild(second);
    }
    // What vanishes in the smoke: the leaves, or the full trash box.
    Node* gone = leaves ? pile : yardChild(assets::kTrashBoxNode);
    // With nothing to vanish, the yard's own node runs the sequence, so the animals still appear.
    Node* runner = gone ? gone : _node;
    auto outOfTheSmoke = [&](Armature* a, Action* run) {
        if (!a) return;
        Ptr<Node> who(a);
        Ptr<Action> away(run);
        // The callbacks run after this method has returned, so they capture by value, and `away`
        // keeps the unstarted action until it is used. At 0.4 s the old node vanishes and the
        // animal shows; 0.5 s later it sets off.
        runner->runAction(Sequence::create({Delay::create(0.4), CallFunc::create([gone] {
                                                if (gone) gone->setVisible(false);
                                            }),
                                            CallFunc::create([who] { who->setVisible(true); }), Delay::create(0.5),
                                            CallFunc::create([who, away] { who->runAction(away.get()); })}));
    };
    // The runs get the unscaled size. The fox's goal is a fixed point, not an offset: at 500 by
    // 400 it runs to (-100, -80), its drawn size at 0.2 beyond the origin.
    if (first) outOfTheSmoke(first, leaves ? foxRun(first->contentSize()) : butterfliesRun(first->contentSize()));
    if (second) outOfTheSmoke(second, leaves ? rabbitRun(second->contentSize()) : beesRun(second->contentSize()));
}

void Room_Clearing::heliuShow() {
    Node* river = yardChild(assets::kCleanRiverNode);
    if (!river) return;
    river->setVisible(true);
    river->setOpacity(0);
    river->runAction(Sequence::create({FadeIn::create(4), CallFunc::create([] {
        // Each ripple shows for half a second of every two, one after another.
        for (std::size_t i = 0; i < assets::kRippleNodes.size(); ++i) {
            Node* ripple = yardChild(assets::kRippleNodes[i]);
            if (!ripple) continue;
            // Ripple 0 shows at once and then waits 1.5 s; ripple 3 waits 1.5 s first and has no
            // delay after. For these four slots the cycle is 2 s long, which keeps the ripples in
            // step as they repeat.
            const double before = 0.5 * static_cast<double>(i), after = 1.5 - before;
            std::vector<Action*> cycle;
            if (before > 0) cycle.push_back(Delay::create(before));
            cycle.push_back(Show::create());
            cycle.push_back(Delay::create(0.5));
            cycle.push_back(Hide::create());
            if (after > 0) cycle.push_back(Delay::create(after));
            ripple->runAction(RepeatForever::create(Sequence::create(cycle)));
        }
    })}));
}
