// The drag-and-drop protocol every room follows, played by a small room.

#include <cmath>

#include "../support/GameStage.h"
#include "engine/scene/Sprite.h"
#include "framework/GameDropMediator.h"

using namespace engine;

namespace {

// A room with one item and one target, following the common rule: a press
// becomes a drag when the finger is still within 50 points of the
// touch-down x; dropping on the target uses the item up. Its special items
// follow the rules the yard, the kitchen and the party room give theirs.
class TestRoom : public GameDropMediator {
public:
    static TestRoom* create() { return autoreleased(new TestRoom()); }

    bool onTouchBegan(Touch* touch) override {
        // The drop target stays set until the copy is back in its place, so this refuses new
        // presses during the flight as well as during a drag.
        if (getClickTargetNode() || getDropTargetNode()) return false;
        down_ = touch->location();
        // A null entry is skipped. Where both boxes hold the point, the one tried last wins. A
        // press that hits neither is still accepted, but with no click target its moves do
        // nothing.
        for (Node* n : {item, other}) {
            if (n && n->boundingBox().contains(touch->location())) setClickTargetNode(n);
        }
        return true;
    }
    void onTouchMoved(Touch* touch) override {
        if (getDropTargetNode()) {
            // The target is tested before the copy is moved. Once it is hit, the drag is ended by
            // hand and the copy is gone, so the handler must return without calling onMove.
            if (target->boundingBox().contains(touch->location())) {
                ++consumed;
                onEndCallBackManural();
                return;
            }
            onMove(touch);
        } else if (getClickTargetNode() && std::fabs(touch->location().x - down_.x) < 50) {
            // The node has to be set as the drop target first, because onBegin is given nothing
            // but the touch.
            setDropTargetNode(getClickTargetNode());
            onBegin(touch);
        }
    }
    void onTouchEnded(Touch* touch) override {
        // Only the click target is cleared here. Clearing the drop target too would let
        // onTouchBegan accept a press while the copy is still flying back.
        setClickTargetNode(nullptr);
        onEnd(touch);
    }
    // Names that match nothing keep the default rule: the copy flies back and the item shows
    // again. Most rules need the whole name, while the furniture and "pisa" rules match a part of
    // it.
    DragRule dragRule(const Node& dragged) const override {
        const std::string& name = dragged.name();
        DragRule rule;
        if (name == "PaperTowels") rule.release = DragRule::Release::AtOnce;
        if (name == "shuzi_1year" || name == "zhijiadaobutton_1year") rule.release = DragRule::Release::ByRoom;
        rule.staysHidden = name == "chabei" || name == "guojiangban_cooking";
        rule.parentFadesWhenUsed = name == "jidan1_cooking";
        // In "fangjian_yizi_1" the match is at 8, so the text from 9 on is "yizi_1" and the
        // picture becomes "yizi_1.png".
        if (const auto at = name.find("_yizi"); at != std::string::npos) rule.copyPicture = name.substr(at + 1) + ".png";
        rule.copyWithoutChildren = name.find("pisa") != std::string::npos;
        return rule;
    }
    // The jam spatula's copy shows only the jam chosen.
    void dressDropIcon(Sprite& copy, const Node& dragged) override {
        if (dragged.name() != "guojiangban_quzi_cooking") return;
        static const char* const kJams[] = {"juzijiang_guojiangban_cooking", "putaojiang_guojiangban_cooking",
                                            "caomeijiang_guojiangban_cooking"};
        // The range of jam is checked before the array is read, so -1 or 3 never indexes kJams;
        // with such a value every child is hidden.
        for (Node* child : copy.children()) child->setVisible(jam >= 0 && jam < 3 && child->name() == kJams[jam]);
    }

    Sprite* item = nullptr;
    Sprite* other = nullptr;
    Node* target = nullptr;
    int consumed = 0;
    // Index into kJams; -1 means that no jam has been chosen.
    int jam = -1;

private:
    // Window point of the latest accepted press. The 50 point rule measures from here, not from
    // the previous move.
    Vec2 down_;
};

class DragProtocol : public support::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        // The pictures have to exist before makeItem creates sprites from them.
        pictures({{"egg.png", 40, 40}, {"bowl.png", 100, 60}, {"yizi_1.png", 30, 50}});
        room_ = TestRoom::create();
        scene_->addChild(room_);
        room_->item = makeItem("egg", {200, 200});
        room_->target = makeItem("bowl", {600, 200});
        app_->step();
        // Takes away the sounds recorded during the setup, so that a test sees only those of its
        // own drag.
        audio_->takeCalls();
    }
    // Every name except "bowl" gets the egg picture, so an item can carry any special name without
    // a picture of its own. With no parent given it goes into the room.
    Sprite* makeItem(const std::string& name, Vec2 at, Node* parent = nullptr) {
        Sprite* s = Sprite::create(name == "bowl" ? "bowl.png" : "egg.png");
        s->setName(name);
        s->setPosition(at);
        (parent ? parent : room_)->addChild(s);
        return s;
    }
    // This helper and the two after it run one frame after the event, so its effect can be checked
    // as soon as they return.
    void press(Vec2 at) {
        app_->touchDown(at);
        app_->step();
    }
    void move(Vec2 at) {
        app_->touchMove(at);
        app_->step();
    }
    void release(Vec2 at) {
        app_->touchUp(at);
        app_->step();
    }

    TestRoom* room_ = nullptr;
};

TEST_F(DragProtocol, ASmallSidewaysMovePicksTheItemUpAsAFloatingCopy) {
    press({200, 200});
    // The finger is 60 points up but only 30 sideways. Just the x distance counts, so this still
    // starts a drag.
    move({230, 260});
    EXPECT_EQ(room_->getDropTargetNode(), room_->item);
    EXPECT_FALSE(room_->item->isVisible());
    ASSERT_NE(room_->dropIcon(), nullptr);
    EXPECT_EQ(room_->dropIcon()->name(), "egg");
    EXPECT_EQ(room_->dropIcon()->position(), (Vec2{230, 260}));
    EXPECT_EQ(played(), (std::vector<std::string>{"naqiwupin.mp3"}));
    move({300, 320});
    EXPECT_EQ(room_->dropIcon()->position(), (Vec2{300, 320})); // centred on the finger
}

TEST_F(DragProtocol, TheFiftyPointRuleCountsFromTheTouchDown) {
    press({200, 200});
    // The comparison is strict: 250 - 200 = 50 fails it and 49 passes. A move that goes too far
    // does not cancel the press, so coming back can still start the drag.
    move({250, 200}); // 50 sideways: not a drag yet
    EXPECT_EQ(room_->getDropTargetNode(), nullptr);
    move({249, 200}); // back within 50
    EXPECT_EQ(room_->getDropTargetNode(), room_->item);
}

TEST_F(DragProtocol, ReleasedAwayTheCopyFliesBackAndTouchesWaitForIt) {
    press({200, 200});
    move({220, 220});
    move({400, 500});
    release({400, 500});
    ASSERT_NE(room_->dropIcon(), nullptr);
    press({200, 200}); // refused while the copy flies back
    release({200, 200});
    EXPECT_EQ(room_->getClickTargetNode(), nullptr);
    // The first release ran one frame and the refused press and its lift two more. This brings the
    // total to frames(0.3), at which the item must still be hidden; the single frame after it
    // completes the return.
    app_->step(frames(0.3) - 3); // the glide started with the release, two frames ago
    EXPECT_FALSE(room_->item->isVisible());
    app_->step(1);
    EXPECT_TRUE(room_->item->isVisible());
    EXPECT_EQ(room_->dropIcon(), nullptr);
    EXPECT_EQ(room_->getDropTargetNode(), nullptr);
    press({200, 200});
    EXPECT_EQ(room_->getClickTargetNode(), room_->item); // accepted again
}

TEST_F(DragProtocol, AConsumedItemStaysHidden) {
    press({200, 200});
    move({210, 200});
    move({600, 200});
    EXPECT_EQ(room_->consumed, 1);
    EXPECT_EQ(room_->dropIcon(), nullptr);
    // The drag ended on the bowl, but the finger lifts later and onEnd is still called. That late
    // call must not bring the used item back.
    release({600, 200});
    app_->step(frames(1));
    EXPECT_FALSE(room_->item->isVisible());
    EXPECT_EQ(room_->getDropTargetNode(), nullptr);
}

TEST_F(DragProtocol, AConsumedIngredientsContainerFadesAndTheIngredientReturns) {
    // The rule fades the parent of the dragged item, so the item gets a parent of its own;
    // otherwise the room itself would fade.
    Node* basket = Node::create();
    room_->addChild(basket);
    room_->item->removeFromParent();
    room_->item = makeItem("jidan1_cooking", {200, 200}, basket);
    press({200, 200});
    move({210, 200});
    move({600, 200});
    app_->step(frames(0.5));
    EXPECT_TRUE(room_->item->isVisible());
    EXPECT_FALSE(basket->isVisible());
    // The basket ends up hidden but at full opacity and with no action left on it, so making it
    // visible is enough to use it again.
    EXPECT_EQ(basket->opacity(), 255);
    EXPECT_EQ(basket->numberOfRunningActions(), 0u);
}

// One row for each name that ends its drag in a special way, and "egg" for the ordinary return.
// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct SpecialName {
    const char* name;
    bool copyAfterRelease;   // the copy is still there right after the release
    bool visibleAfterReturn; // the source after the drag is over
};

// The test framework finds this by argument lookup and prints the name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const SpecialName& c, std::ostream* os) { *os << c.name; }

class DragSpecialNames : public DragProtocol, public ::testing::WithParamInterface<SpecialName> {};

TEST_P(DragSpecialNames, EndTheDragTheirOwnWay) {
    // Renaming the existing item is enough, because dragRule reads the name when it is asked, not
    // when the item is made.
    room_->item->setName(GetParam().name);
    press({200, 200});
    move({210, 210});
    release({400, 400});
    // Release::AtOnce drops the copy with the lift. A ByRoom name keeps both the copy and the
    // hidden source, as this room never finishes the drag. A staysHidden name has a copy after the
    // lift too, but its source does not show again.
    EXPECT_EQ(room_->dropIcon() != nullptr, GetParam().copyAfterRelease);
    app_->step(frames(0.5));
    EXPECT_EQ(room_->item->isVisible(), GetParam().visibleAfterReturn);
}

INSTANTIATE_TEST_SUITE_P(Names, DragSpecialNames,
                         ::testing::Values(SpecialName{"PaperTowels", false, true}, SpecialName{"shuzi_1year", true, false},
                                           SpecialName{"zhijiadaobutton_1year", true, false},
                                           SpecialName{"chabei", true, false}, SpecialName{"guojiangban_cooking", true, false},
                                           SpecialName{"egg", true, true}),
                         [](const ::testing::TestParamInfo<SpecialName>& c) { return std::string(c.param.name); });

TEST_F(DragProtocol, TheJamSpatulasCopyShowsTheChosenJamOnly) {
    Sprite* spatula = room_->item;
    spatula->setName("guojiangban_quzi_cooking");
    // The children are added in the order of kJams, so jam 2 below stands for the third child.
    for (const char* jam : {"juzijiang_guojiangban_cooking", "putaojiang_guojiangban_cooking", "caomeijiang_guojiangban_cooking"}) {
        Sprite* c = Sprite::create("egg.png");
        c->setName(jam);
        spatula->addChild(c);
    }
    // The jam must be chosen before the move, since the copy is made and dressed when the drag
    // begins.
    room_->jam = 2;
    press({200, 200});
    move({210, 210});
    ASSERT_NE(room_->dropIcon(), nullptr);
    const auto& kids = room_->dropIcon()->children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_FALSE(kids[0]->isVisible());
    EXPECT_FALSE(kids[1]->isVisible());
    EXPECT_TRUE(kids[2]->isVisible());
}

TEST_F(DragProtocol, FurnitureIsCopiedFromItsOwnPicture) {
    room_->item->setName("fangjian_yizi_1");
    press({200, 200});
    move({210, 210});
    ASSERT_NE(room_->dropIcon(), nullptr);
    // The item itself shows the 40 by 40 egg, so a size of 30 by 50 can only come from the
    // furniture picture.
    EXPECT_EQ(room_->dropIcon()->contentSize(), (Size{30, 50})); // "yizi_1.png"
    EXPECT_EQ(room_->dropIcon()->name(), "fangjian_yizi_1");
}

TEST_F(DragProtocol, AListIconIsCopiedWithItsChildrenUnlessItsRuleSaysPictureOnly) {
    for (const char* name : {"icon_hua", "icon_pisa"}) {
        Sprite* icon = Sprite::create("egg.png");
        icon->setName(name);
        icon->addChild(Sprite::create("bowl.png"));
        // Called directly, without a touch. In the second round the first copy has not been
        // removed, and dropIcon must already give the new one.
        room_->addDropIconSprite(icon, {300, 300});
        ASSERT_NE(room_->dropIcon(), nullptr);
        EXPECT_EQ(room_->dropIcon()->children().size(), std::string(name) == "icon_pisa" ? 0u : 1u) << name;
        EXPECT_EQ(room_->dropIcon()->texture(), icon->texture()) << name;
    }
}

TEST_F(DragProtocol, CloneCopiesDirectChildrenWithoutTheirVerticalFlip) {
    Sprite* child = Sprite::create("egg.png");
    child->setFlippedX(true);
    child->setFlippedY(true);
    child->setVisible(false);
    Sprite* grandchild = Sprite::create("egg.png");
    child->addChild(grandchild);
    room_->item->addChild(child);
    // The two scales differ so that a copy which swapped them, or used one for both, would fail.
    room_->item->setScale(2, 3);
    Sprite* clone = GameDropMediator::cloneSprite(room_->item);
    EXPECT_EQ(clone->scaleX(), 2);
    EXPECT_EQ(clone->scaleY(), 3);
    ASSERT_EQ(clone->children().size(), 1u);
    auto* copy = dynamic_cast<Sprite*>(clone->children()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->flippedX());
    EXPECT_FALSE(copy->flippedY());
    EXPECT_FALSE(copy->isVisible());
    // Copying stops one level down: the child is there, its own child is not.
    EXPECT_TRUE(copy->children().empty());
}

TEST_F(DragProtocol, TheWobbleCarriesTag101AndRepeats) {
    GameDropMediator::setNodeShake(room_->target);
    app_->step(1 + frames(0.1));
    EXPECT_NE(room_->target->actionByTag(GameDropMediator::kShakeActionTag), nullptr);
    EXPECT_FLOAT_EQ(room_->target->scaleX(), 1.05f);
    // Another 0.7 seconds later the action is still on the node, so it repeats instead of ending
    // after one wobble.
    app_->step(frames(0.3) + frames(0.4));
    EXPECT_NE(room_->target->actionByTag(GameDropMediator::kShakeActionTag), nullptr);
}

} // namespace
