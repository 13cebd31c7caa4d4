#pragma once
// A headless stage with a running scene, for engine tests.

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/scene/Layer.h"

namespace engine::test {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        liveAtStart_ = Ref::liveCount();
        app_ = std::make_unique<HeadlessApp>(Size{1024, 768});
        scene_ = Scene::create();
        Stage::shared().runScene(scene_);
        app_->step(); // the scene takes over
    }
    void TearDown() override {
        scene_ = nullptr;
        app_.reset();
        // Everything the test made is gone once the stage shuts down.
        EXPECT_EQ(Ref::liveCount(), liveAtStart_);
    }

    // Frames needed to cover `seconds` at 60 Hz.
    static int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    std::unique_ptr<HeadlessApp> app_;
    Scene* scene_ = nullptr;

private:
    std::size_t liveAtStart_ = 0;
};

} // namespace engine::test
