#pragma once
// The whole game on the headless clock with its built assets: the start-up
// hook, the splash and every screen after it. Sound and host calls are
// recorded; the run's progress starts fresh for each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/bridge/HostBridge.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "shell/AppDelegate.h"

namespace support {

// Puts every progress member back to its start value.
void resetProgress();

class GameRun : public ::testing::Test {
protected:
    void SetUp() override { launch({1024, 768}); }
    void TearDown() override {
        app_.reset();
        engine::TextureCache::shared().clear();
        engine::HostBridge::shared().reset();
        engine::AudioEngine::install(nullptr);
        resetProgress();
    }

    void launch(engine::Size window) {
        app_.reset();
        resetProgress();
        engine::setAssetRoot(WP_BUILT_ASSETS);
        engine::TextureCache::shared().installPictureLoader();
        auto audio = std::make_unique<engine::NullAudio>();
        audio_ = audio.get();
        engine::AudioEngine::install(std::move(audio));
        engine::HostBridge::shared().reset();
        application_ = witchPartyMain();
        app_ = std::make_unique<engine::HeadlessApp>(window, application_.get());
    }

    // The class of the running screen: the first layer of the running scene.
    std::string screen() {
        engine::Scene* s = engine::Stage::shared().runningScene();
        return s && !s->children().empty() ? s->children()[0]->className() : "";
    }
    template <class T>
    T* screenAs() {
        engine::Scene* s = engine::Stage::shared().runningScene();
        return s && !s->children().empty() ? dynamic_cast<T*>(s->children()[0]) : nullptr;
    }

    void tap(engine::Vec2 at) {
        app_->touchDown(at);
        app_->touchUp(at);
        app_->step();
    }
    // The middle of a node's content, in window coordinates.
    static engine::Vec2 middleOf(engine::Node* n) {
        return n->convertToWorldSpace({n->contentSize().width * 0.5f, n->contentSize().height * 0.5f});
    }
    static int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::HeadlessApp> app_;
    engine::NullAudio* audio_ = nullptr;
};

} // namespace support
