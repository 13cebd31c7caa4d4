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

// The box is where the bone's picture is drawn: scaled with the armature
// as a layout's mode scales it, uniformly or stretched (a portrait window:
// the body 100 x 60 is drawn 38 x 66 at the title's scale for 390 x 844).
struct ScaledDoll {
    const char* name;
    Vec2 scale;
    Vec2 inside, beyond;
};

class BoneHitsScaled : public BoneHits, public ::testing::WithParamInterface<ScaledDoll> {};

TEST_P(BoneHitsScaled, TheBoxIsTheDrawnPicture) {
    const ScaledDoll& c = GetParam();
    doll_->setScale(c.scale.x, c.scale.y);
    Bone* body = doll_->bone("body");
    EXPECT_TRUE(GameOther::getIsBoneClickRectNode(body, doll_, c.inside, 2));
    EXPECT_FALSE(GameOther::getIsBoneClickRectNode(body, doll_, c.beyond, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Scales, BoneHitsScaled,
    ::testing::Values(ScaledDoll{"uniformHalf", {0.5f, 0.5f}, {245, 125}, {260, 125}},
                      // 390 / 1024 by 844 / 768: the top of the body is at 100 + 60 x 1.099
                      ScaledDoll{"stretchedTall", {0.381f, 1.099f}, {235, 160}, {240, 100}},
                      ScaledDoll{"stretchedTallTop", {0.381f, 1.099f}, {210, 164}, {210, 168}}),
    [](const ::testing::TestParamInfo<ScaledDoll>& c) { return std::string(c.param.name); });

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
