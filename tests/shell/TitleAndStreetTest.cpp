// The title's witch and the street's animations over a long stay.

#include <algorithm>

#include "../support/GameRun.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"

using namespace engine;

namespace {

using TitleAndStreet = support::GameRun;

TEST_F(TitleAndStreet, IdleMovementsFollowTheOpeningAndNeverRepeatAtOnce) {
    app_->step(frames(1.5) + 2);
    auto* title = screenAs<StartScene>();
    ASSERT_NE(title, nullptr);
    Armature* witch = title->animation();
    ASSERT_NE(witch, nullptr);
    EXPECT_EQ(witch->animation().currentMovementIndex(), 0);
    std::vector<int> played;
    for (int i = 0; i < 40; ++i) {
        const std::string finished = witch->animation().currentMovementID();
        title->onBabyAnimationEvent(witch, MovementEventType::Complete, finished);
        played.push_back(witch->animation().currentMovementIndex());
    }
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_GE(played[i], 1);
        EXPECT_LE(played[i], 3);
        if (i > 0) {
            EXPECT_NE(played[i], played[i - 1]) << "at " << i;
        }
    }
    EXPECT_GT(std::count(played.begin(), played.end(), 1), 0); // all three come up
    EXPECT_GT(std::count(played.begin(), played.end(), 3), 0);
}

TEST_F(TitleAndStreet, TheWitchPlaysOnByHerself) {
    app_->step(frames(1.5) + 2);
    Armature* witch = screenAs<StartScene>()->animation();
    app_->step(frames(30));
    EXPECT_NE(witch->animation().currentMovementIndex(), 0); // the opening gave way to the idle movements
}

TEST_F(TitleAndStreet, TheTouchSquareGrowsWithTheWindow) {
    launch({2048, 1536});
    app_->step(frames(1.5) + 2);
    Armature* witch = screenAs<StartScene>()->animation();
    ASSERT_NE(witch, nullptr);
    EXPECT_FLOAT_EQ(witch->scaleX(), 2); // 40-point square on this window
}

TEST_F(TitleAndStreet, PopperBurstsDoNotPileUpOverALongStay) {
    app_->step(frames(1.5) + 2);
    Stage::shared().replaceScene(SelectScene::createScene());
    app_->step();
    auto clipsNow = [this] {
        std::size_t clips = 0;
        screenAs<SelectScene>()->visitInDrawOrder([&](Node* n) { clips += dynamic_cast<ClippingRectNode*>(n) != nullptr; });
        return clips;
    };
    app_->step(frames(1));
    EXPECT_EQ(clipsNow(), 1u); // the first burst comes at once
    app_->step(frames(120));
    EXPECT_LE(clipsNow(), 2u); // two minutes: 24 bursts, at most the last two still showing
}

} // namespace
