// Touching a body part of a skeletal animation, and pointing a hand at one.

#include <cmath>

#include "../support/GameStage.h"
#include "engine/armature/ArmatureDataManager.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

// A doll: a 100 x 60 body at the origin and a 40 x 40 head above it whose
// second display is blank.
constexpr const char* kDoll = R"({"format": "witchparty-armature", "version": 1, "name": "doll", "frameRate": 24,
  "bones": [
    {"name": "body", "x": 0, "y": 0, "displays": [{"picture": "body.png", "anchorX": 0, "anchorY": 0}]},
    {"name": "head", "parent": "body", "x": 30, "y": 60,
     "displays": [{"picture": "head.png", "anchorX": 0, "anchorY": 0}]}],
  "movements": []})";

class BoneHits : public support::GameStage {
protected:
    void build(Size window) {
        start(window);
        pictures({{"body.png", 100, 60}, {"head.png", 40, 40}, {"xiaoshou.png", 60, 40}});
        ASSERT_TRUE(ArmatureDataManager::shared().addArmatureText(kDoll, "doll.ExportJson"));
        doll_ = Armature::create("doll");
        ASSERT_NE(doll_, nullptr);
        doll_->setPosition(200, 100);
        scene_->addChild(doll_);
        app_->step();
    }
    void SetUp() override { build({1024, 768}); }
    void TearDown() override {
        ArmatureDataManager::shared().clear();
        GameStage::TearDown();
    }
    Armature* doll_ = nullptr;
};

TEST_F(BoneHits, TheSquareMeetsTheShownDisplaysBox) {
    Bone* head = doll_->bone("head");
    EXPECT_TRUE(GameOther::getIsBoneClickRectNode(head, doll_, {250, 180}, 20));  // inside (230..270, 160..200)
    EXPECT_TRUE(GameOther::getIsBoneClickRectNode(head, doll_, {280, 205}, 20));  // 10 beyond the corner
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(head, doll_, {281, 180}, 20));
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(nullptr, doll_, {250, 180}, 20));
    head->setOpacity(0);
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(head, doll_, {250, 180}, 20));
    head->setOpacity(255);
    head->changeDisplay(-1); // no display shown: an empty box at the bone's origin
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(head, doll_, {250, 180}, 2));
}

TEST_F(BoneHits, TheBoxShrinksWithTheWindowsSmallScale) {
    build({512, 384}); // small scale 0.5
    Bone* body = doll_->bone("body");
    EXPECT_TRUE(GameOther::getIsBoneClickRectNode(body, doll_, {245, 125}, 2));
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(body, doll_, {260, 125}, 2)); // beyond 100 x 0.5
}

TEST_F(BoneHits, TheHandPointsAtTheMiddleOfTheBonesPicture) {
    Node* from = Node::create();
    from->setPosition(600, 100);
    scene_->addChild(from);
    GameOther::handFunc(scene_, from, doll_->bone("head"), true);
    Node* hand = scene_->childByTag(GameOther::kSlidingHandTag);
    ASSERT_NE(hand, nullptr);
    // It starts half a hand left of and below `from` and travels at 330 a second.
    const Vec2 start{600 - 30, 100 - 20}, end{250 - 30, 180 - 20};
    const double travel = std::hypot(end.x - start.x, end.y - start.y) / 330;
    app_->step(1 + static_cast<int>(std::ceil(travel * 60))); // arrived, not yet faded
    EXPECT_NEAR(hand->position().x, 250 - 30, 1e-3);
    EXPECT_NEAR(hand->position().y, 180 - 20, 1e-3);
}

} // namespace
