#pragma once
// The whole game on the headless clock with its built assets: the start-up
// hook, the splash and every screen after it. Sound and host calls are
// recorded; the run's progress starts fresh for each test.

#include <memory>
#include <string>

#include "RecordedStage.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/AppDelegate.h"

namespace support {

// Puts every progress member back to its start value.
void resetProgress();

class GameRun : public RecordedStage {
protected:
    void SetUp() override { launch({1024, 768}); }
    void TearDown() override {
        RecordedStage::TearDown();
        engine::TextureCache::shared().clear();
        resetProgress();
    }

    void launch(engine::Size window, const std::string& assetRoot = WP_BUILT_ASSETS) {
        app_.reset();
        resetProgress();
        engine::ArmatureDataManager::shared().clear(); // every game reads its animations anew
        engine::ParticleSystem::clearPreloaded();         // and its particle files
        engine::setAssetRoot(assetRoot);
        engine::TextureCache::shared().installPictureLoader();
        recordSoundAndHost();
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

    // The middle of a node's content, in window coordinates.
    static engine::Vec2 middleOf(engine::Node* n) {
        return n->convertToWorldSpace({n->contentSize().width * 0.5f, n->contentSize().height * 0.5f});
    }

    std::unique_ptr<engine::Application> application_;
};

} // namespace support
