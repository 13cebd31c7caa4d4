// What the yard shows a child who does not know what to do next: a hand
// tapping on a mess that is left, a hand sliding from a tool that came in
// to where it goes; and what the yard draws over what.

#include <cmath>
#include <functional>

#include "YardFixture.h"
#include "assets/toolkit/names.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/PrintScreen.h"

namespace yardtest {
namespace {

Node* tappingHand() { return yard()->childByTag(GameOther::kTapHandUpTag); }
Node* slidingHand() { return yard()->childByTag(GameOther::kSlidingHandTag); }

// The hand's fingertip (the top middle of its picture) lies on `mess`.
void expectTapsOn(Node* mess) {
    Node* hand = tappingHand();
    ASSERT_NE(hand, nullptr);
    const Vec2 tip = hand->convertToWorldSpace({hand->contentSize().width * 0.5f, hand->contentSize().height});
    EXPECT_LT(std::hypot(tip.x - mess->worldPosition().x, tip.y - mess->worldPosition().y), 12.f) << mess->name();
}

TEST_F(Yard, AfterAWhileWithoutATouchAHandTapsOnTheNextMessLeft) {
    wait(5.5);
    EXPECT_EQ(tappingHand(), nullptr);
    tap({512, 650}); // the sky: the wait starts again
    wait(5.5);
    EXPECT_EQ(tappingHand(), nullptr);
    wait(0.6);
    Node* pile = node(assets::kLeavesNode)->childByTag(yard::kLeafPileTag);
    expectTapsOn(pile);
    touch(pile, 0.2);
    EXPECT_EQ(tappingHand(), nullptr) << "the task it showed has started";

    // While a task runs no mess is shown; once it is done, the next one is.
    wait(7);
    EXPECT_EQ(tappingHand(), nullptr);
    std::vector<Vec2> path;
    for (Node* leaf : children(assets::kLeavesNode)) path.push_back(rakeAt(leaf));
    drag(middleOf(tool(yard::kRakeTool)), path);
    wait(0.6 + kSpell + 6.1);
    expectTapsOn(children(assets::kTrashNode)[0]);
}

TEST_F(Yard, ALeafTheRakeMissedIsShownAfterAWhileWithoutATouch) {
    touch(children(assets::kLeavesNode)[0], 0.2);
    wait(2);
    // One leaf lies away from the others, where the rake's path passes it by.
    Node* missed = children(assets::kLeavesNode)[0];
    ASSERT_NE(missed->tag(), yard::kLeafPileTag);
    missed->setPosition(missed->position() + Vec2{-200, 0});
    std::vector<Vec2> path;
    for (Node* leaf : children(assets::kLeavesNode)) {
        if (leaf != missed) path.push_back(rakeAt(leaf));
    }
    drag(middleOf(tool(yard::kRakeTool)), path);
    wait(1);
    ASSERT_EQ(Room_Clearing::_funcIndex, yard::kLeavesTask) << "a leaf is left";
    EXPECT_EQ(slidingHand(), nullptr);
    wait(6 + 1.2);
    ASSERT_NE(slidingHand(), nullptr) << "the rake is shown the way to the leaf it missed";
    const Vec2 to = missed->worldPosition();
    auto away = [&] { return std::hypot(slidingHand()->position().x - to.x, slidingHand()->position().y - to.y); };
    const float before = away();
    wait(0.3);
    EXPECT_LT(away(), before - 20) << "it slides towards the missed leaf";
}

TEST_F(Yard, OnceTheYardIsCleanAHandTapsOnTheWayOut) {
    mendFurniture();
    tendLamp();
    rakeLeaves();
    clearTrash();
    digMud();
    wait(5); // the fireworks and the witch's goodbye
    ASSERT_FALSE(yard()->talking);
    EXPECT_EQ(tappingHand(), nullptr);
    wait(6.1);
    expectTapsOn(MenuLayer::backMenuSprite);
}

TEST_F(Yard, AToolThatCameInIsShownItsWayUntilItIsPickedUp) {
    Node* bed = node(assets::kLampBedNode);
    touch(bed, 0.8);
    EXPECT_EQ(slidingHand(), nullptr) << "not while the yard still zooms in";
    wait(0.4);
    ASSERT_NE(slidingHand(), nullptr);
    app_->touchDown(middleOf(tool(yard::kShovelTool)));
    app_->step();
    EXPECT_EQ(slidingHand(), nullptr);
    app_->touchUp(middleOf(tool(yard::kShovelTool)));
    app_->step();
}

TEST_F(Yard, TheLampToolsHandStartsClearOfTheTrash) {
    touch(node(assets::kLampBedNode), 1.2);
    Node* hand = slidingHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(pointsDrawnOver(hand, children(assets::kTrashNode)), 0) << "the hand starts on a piece of trash";
}

TEST_F(Yard, NoHandShowsTheWayWhileSomethingIsHeld) {
    Node* piece = children(assets::kTrashNode)[0];
    app_->touchDown(middleOf(piece)); // the box slides in while the piece is held
    app_->step();
    app_->touchMove(middleOf(piece) + Vec2{4, 4});
    wait(1.5);
    EXPECT_EQ(slidingHand(), nullptr);
    app_->touchUp(middleOf(piece));
    wait(0.5);
}

// ---- arrows --------------------------------------------------------------------------

// Each arrow's tip (the middle of its picture's right edge) lies on the thing
// of its name in `group` (or among the layout root's children).
void expectTipsOn(const std::vector<Ptr<Sprite>>& arrows, const char* group) {
    ASSERT_FALSE(arrows.empty());
    for (const auto& arrow : arrows) {
        Node* thing = group ? node(group)->childByName(arrow->name()) : node(arrow->name().c_str());
        ASSERT_NE(thing, nullptr) << arrow->name();
        const Size a = arrow->contentSize();
        const Vec2 tip = thing->convertToNodeSpace(arrow->convertToWorldSpace({a.width, a.height * 0.5f}));
        const Size s = thing->contentSize();
        EXPECT_TRUE(Rect(0, 0, s.width, s.height).contains(tip))
            << arrow->name() << ": the tip at (" << tip.x << ", " << tip.y << ") in a thing of " << s.width << " x "
            << s.height;
    }
}

TEST_F(Yard, TheTrashArrowsPointAtTheirPiecesOnceTheYardHasZoomedIn) {
    touch(children(assets::kTrashNode)[0]);
    expectTipsOn(yard()->trashArrows, assets::kTrashNode);
}

TEST_F(Yard, TheDirtArrowsPointAtTheirSpotsOnceTheYardHasZoomedIn) {
    yard()->zangdongxiStartFunc(); // as the spell over the chair and the table does
    wait(1.1);
    expectTipsOn(yard()->dirtArrows, assets::kDirtNode);
}

TEST_F(Yard, TheRiverShovelsArrowStaysInsideTheWindow) {
    touch(node(assets::kMudNodes[0]));
    const Vec2 from = middleOf(node(assets::kRiverShovelNode));
    app_->touchDown(from);
    app_->step();
    app_->touchMove(from + Vec2{4, 4});
    app_->step();
    Sprite* arrow = nullptr;
    for (Node* c : Room_Clearing::_node->children()) {
        if (auto* s = dynamic_cast<Sprite*>(c); s && s->isVisible() && s->pictureName() == assets::kArrow) arrow = s;
    }
    ASSERT_NE(arrow, nullptr) << "the held shovel's arrow shows the mud";
    const Rect box = arrow->boundingBox();
    const Vec2 low = Room_Clearing::_node->convertToWorldSpace(box.origin);
    const Vec2 high = Room_Clearing::_node->convertToWorldSpace({box.maxX(), box.maxY()});
    const Size window = Stage::shared().windowSize();
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= window.width && high.y <= window.height)
        << "from (" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";
    app_->touchUp(from);
    app_->step();
}

TEST_F(Yard, TheFurnitureArrowsPointAtTheChairAndTheTable) {
    openJigsaw(true);
    expectTipsOn(Room_Clearing::zhuoyiArrowVector, nullptr);
}

// ---- drawing order ---------------------------------------------------------------

// Every node of the scene in the order it is drawn.
std::vector<Node*> drawingOrder() {
    std::vector<Node*> order;
    std::function<void(Node*)> visit = [&](Node* n) {
        order.push_back(n);
        for (Node* c : n->children()) visit(c);
    };
    visit(Stage::shared().runningScene());
    return order;
}

bool drawnOver(Node* above, Node* below) {
    const auto order = drawingOrder();
    return std::find(order.begin(), order.end(), above) > std::find(order.begin(), order.end(), below);
}

TEST_F(Yard, ThePhotoFrameCoversTheTaskBarAndItsStar) {
    tap(middleOf(MenuLayer::XMenuSprite));
    wait(1);
    tap(middleOf(MenuLayer::photoMenuSprite));
    wait(1);
    PrintScreen* frame = nullptr;
    for (Node* n : drawingOrder()) {
        if (auto* p = dynamic_cast<PrintScreen*>(n)) frame = p;
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(drawnOver(frame, yard()->childByTag(yard::kTaskBarTag)));
    EXPECT_TRUE(drawnOver(frame, yard()->childByTag(yard::kTaskBarStarTag)));
}

TEST_F(Yard, TheJigsawCoversTheMenu) {
    openJigsaw(true);
    ASSERT_NE(jigsaw(), nullptr);
    EXPECT_TRUE(drawnOver(jigsaw(), MenuLayer::XMenuSprite));
}

} // namespace
} // namespace yardtest
