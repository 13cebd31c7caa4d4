#pragma once
// A headless game stage for toolkit and room tests: a 1024 x 768 window,
// sound recorded by the null audio engine, host calls recorded by the
// bridge, and pictures of known sizes so that layout-free screens can be
// built without the asset root.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RecordedStage.h"
#include "engine/graphics/Pictures.h"

namespace support {

class GameStage : public RecordedStage {
protected:
    void SetUp() override { start({1024, 768}); }
    void TearDown() override {
        RecordedStage::TearDown();
        engine::Pictures::shared().clear();
    }

    void start(engine::Size window) {
        app_.reset();
        recordSoundAndHost();
        app_ = std::make_unique<engine::HeadlessApp>(window);
        scene_ = engine::Scene::create();
        engine::Stage::shared().runScene(scene_);
        app_->step();
    }

    // Registers pictures of the given sizes.
    static void pictures(std::initializer_list<std::tuple<const char*, int, int>> list) {
        for (auto [name, w, h] : list) engine::Pictures::shared().add(name, engine::Texture::create(w, h, name));
    }

    // The effect and music files played since the last ask.
    std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const auto& c : audio_->takeCalls()) {
            if (c.kind == engine::AudioCall::Kind::PlayEffect || c.kind == engine::AudioCall::Kind::PlayMusic) {
                files.push_back(c.file);
            }
        }
        return files;
    }

    engine::Scene* scene_ = nullptr;
};

} // namespace support
