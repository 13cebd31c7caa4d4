// Transforms, drawing order, lookup and look of nodes.

#include <cmath>

#include "StageFixture.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

using SceneGraph = StageTest;

struct ConversionCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    // A point in the node's own space and where it should land. The expected point leaves out the
    // parent's (100, 50), which the test adds itself.
    Vec2 local, world;
};

// Lets GoogleTest show a failing case by its name instead of its bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class PointConversion : public StageTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(PointConversion, NodeAndWorldSpaceRoundTrip) {
    const auto& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50); // the parent offsets everything
    Node* n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    parent->addChild(n);
    scene_->addChild(parent);

    // The expected values follow one rule: take the local point relative to the anchor, scale it,
    // rotate it, then add the position. For scaledCorner the anchor is at (20, 15), so (40, 30) is
    // (20, 15) away from it, and scaling by 2 and 3 gives (40, 45).
    const Vec2 w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x + 100, 1e-3);
    EXPECT_NEAR(w.y, c.world.y + 50, 1e-3);
    // Feeds the computed point back in, so the inverse has to undo the forward conversion itself.
    // A small tolerance is needed because rotation brings in rounding.
    const Vec2 back = n->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointConversion,
    ::testing::Values(
        ConversionCase{"plain", {10, 20}, {0, 0}, {40, 30}, 1, 1, 0, {5, 5}, {15, 25}},
        ConversionCase{"centreAnchor", {10, 20}, {0.5f, 0.5f}, {40, 30}, 1, 1, 0, {0, 0}, {-10, 5}},
        ConversionCase{"scaledAboutAnchor", {0, 0}, {0.5f, 0.5f}, {40, 30}, 2, 3, 0, {20, 15}, {0, 0}},
        ConversionCase{"scaledCorner", {0, 0}, {0.5f, 0.5f}, {40, 30}, 2, 3, 0, {40, 30}, {40, 45}},
        // Positive rotation turns clockwise: local +x points down the screen.
        ConversionCase{"rotatedClockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {10, 0}, {0, -10}},
        ConversionCase{"rotatedAboutAnchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 180, {20, 20}, {40, 40}},
        ConversionCase{"mirrored", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, {4, 0}, {-4, 0}}),
    [](const ::testing::TestParamInfo<ConversionCase>& c) { return std::string(c.param.name); });

TEST_F(SceneGraph, BoundingBoxIsTheTransformedContentInTheParentsSpace) {
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    n->setScale(2);
    // The 40 by 20 content doubles to 80 by 40 around its centre at (100, 100), so the corner lies
    // at (100 - 40, 100 - 20) = (60, 80).
    EXPECT_EQ(n->boundingBox(), (Rect{60, 80, 80, 40}));
    // A quarter turn swaps the sides of the box to 40 by 80 while the centre stays, which moves
    // the corner to (80, 60). The rotation comes on top of the scale set before.
    n->setRotation(90);
    const Rect r = n->boundingBox();
    EXPECT_NEAR(r.minX(), 80, 1e-3);
    EXPECT_NEAR(r.minY(), 60, 1e-3);
    EXPECT_NEAR(r.size.width, 40, 1e-3);
    EXPECT_NEAR(r.size.height, 80, 1e-3);
}

TEST_F(SceneGraph, WorldPositionGoesThroughTheParent) {
    Node* parent = Node::create();
    parent->setPosition(200, 100);
    parent->setScale(0.5f);
    Node* child = Node::create();
    child->setPosition(100, 40);
    parent->addChild(child);
    scene_->addChild(parent);
    // The parent's scale shrinks the child's offset but not the parent's own position: 200 + 0.5 *
    // 100 = 250 and 100 + 0.5 * 40 = 120.
    EXPECT_EQ(child->worldPosition(), (Vec2{250, 120}));
}

TEST_F(SceneGraph, LayersArePlacedByTheirCornerAndScaleAboutTheirAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), (Size{1024, 768}));
    // The anchor is the centre, yet position (0, 0) puts the corner there. An ordinary node of
    // this size with that anchor would have its corner at (-512, -384).
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Vec2{0, 0}));
    layer->setScale(0.5f); // about the default anchor, the centre
    // The centre (512, 384) stays put and the corner moves halfway towards it, to (256, 192).
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Vec2{256, 192}));
    layer->setAnchorPoint({0, 0}); // grows from the corner instead
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Vec2{10, 20}));
    // With the anchor in the corner, the point is the position plus the scaled offset: 10 + 50 and
    // 20 + 50.
    EXPECT_EQ(layer->convertToWorldSpace({100, 100}), (Vec2{60, 70}));
}

TEST_F(SceneGraph, ChildrenAreOrderedByZThenArrival) {
    // This tree never goes on the stage. It stays alive without an owner because the test runs no
    // step that would free it.
    Node* root = Node::create();
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        n->setName(name);
        root->addChild(n, z);
        return n;
    };
    add("a", 0);
    add("b", -1);
    Node* c = add("c", 0);
    add("d", 5);
    add("e", 0);
    auto names = [&] {
        std::string s;
        for (Node* n : root->children()) s += n->name();
        return s;
    };
    // The lowest z comes first, so b leads. Then a, c and e share z 0 and keep the order in which
    // they were added, and d with z 5 is last.
    EXPECT_EQ(names(), "baced");
    c->setLocalZOrder(0); // arrives anew among its equals
    EXPECT_EQ(names(), "baecd");
    std::string visited;
    // The root has no name and shows up as a star, which marks the point at which the parent
    // itself is visited among its children.
    root->visitInDrawOrder([&](Node* n) { visited += n->name().empty() ? "*" : n->name(); });
    EXPECT_EQ(visited, "b*aecd"); // negative z before the parent, the rest after
}

TEST_F(SceneGraph, LookupByNameAndTagFindsDirectChildrenOnly) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->setName("kettle");
    child->setTag(7);
    grandchild->setName("lid");
    grandchild->setTag(8);
    root->addChild(child);
    child->addChild(grandchild);
    EXPECT_EQ(root->childByName("kettle"), child);
    EXPECT_EQ(root->childByTag(7), child);
    EXPECT_EQ(root->childByName("lid"), nullptr);
    EXPECT_EQ(root->childByTag(8), nullptr);
    EXPECT_EQ(grandchild->parent(), child);
}

TEST_F(SceneGraph, AChildOfAnotherParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second addChild neither moves the child nor shares it: the child keeps its first parent
    // and b stays empty. Code that wants to move a node must take it out of its old parent first.
    b->addChild(child);
    EXPECT_EQ(child->parent(), a);
    EXPECT_TRUE(b->children().empty());
}

TEST_F(SceneGraph, DrawnOpacityMultipliesCascadingParents) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->opacity(), 128); // hit tests read the own value
    // The two opacities multiply on a scale of 255: 128 * 128 / 255 is about 64.25, which becomes
    // 64.
    EXPECT_EQ(child->drawnOpacity(), 64);
    // Set on the child, this cuts the child off from its parent's opacity, so its own 128 is drawn
    // unchanged.
    child->setCascadesOpacity(false);
    EXPECT_EQ(child->drawnOpacity(), 128);
}

TEST_F(SceneGraph, EnteringAndLeavingTheStageReachesTheWholeSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Having a parent is not enough to be running; the top of the tree must itself be in the
    // running scene.
    EXPECT_FALSE(child->isRunning());
    scene_->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // The scene may hold the last reference to the parent, and the parent holds the child. Without
    // this, removal could free both before the child is read below.
    parent->retain();
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    parent->release();
}

TEST_F(SceneGraph, SpritesTakeTheirPicturesSizeAndMissingPicturesGiveEmptySprites) {
    Texture* t = Texture::create(64, 32, "pot");
    Pictures::shared().add("pot.png", t);
    Sprite* s = Sprite::create("pot.png");
    EXPECT_EQ(s->contentSize(), (Size{64, 32}));
    EXPECT_EQ(s->anchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(s->pictureName(), "pot.png");
    // A missing picture still gives a usable sprite and not a null pointer. Callers find out from
    // its null texture or its zero size.
    Sprite* missing = Sprite::create("no-such-picture.png");
    EXPECT_EQ(missing->contentSize(), (Size{0, 0}));
    EXPECT_EQ(missing->texture(), nullptr);
    // The picture store is shared by the whole process, so the entry is taken out again before the
    // next test.
    Pictures::shared().clear();
}

} // namespace
} // namespace engine::test
