#pragma once
// What every game test fixture shares: sound recorded by the null audio
// engine and host calls recorded by the bridge, set up fresh and put back
// afterwards (the sound manager's registry and pause switch included), a
// headless app, a tap, a straight drag, waiting, and frame counts at 60 Hz.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/NullAudio.h"
#include "engine/bridge/HostBridge.h"
#include "engine/headless/HeadlessApp.h"
#include "toolkit/GameSoundManager.h"

namespace support {

class RecordedStage : public ::testing::Test {
protected:
    // Fresh recorders for sound and host calls.
    void recordSoundAndHost() {
        auto audio = std::make_unique<engine::NullAudio>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
        engine::HostBridge::shared().reset();
    }
    // Ends the app and leaves sound and the bridge as a test found them.
    void TearDown() override {
        app_.reset();
        engine::HostBridge::shared().reset();
        GameSoundManager::getInstance()->stopAllEffect();
        GameSoundManager::getInstance()->setIsPauseSound(false);
        engine::AudioEngine::install(nullptr);
    }

    void tap(engine::Vec2 at) {
        app_->touchDown(at);
        app_->touchUp(at);
        app_->step();
    }
    // A finger goes down on `from`, moves to `to` in `steps` even moves, one
    // a frame, and lifts.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        app_->touchDown(from);
        app_->step();
        for (int i = 1; i <= steps; ++i) {
            app_->touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            app_->step();
        }
        app_->touchUp(to);
        app_->step();
    }
    void wait(double seconds) { app_->step(frames(seconds)); }
    static int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    std::unique_ptr<engine::HeadlessApp> app_;
    engine::NullAudio* audio_ = nullptr;
};

} // namespace support
