// The test scene the host runs until the game's own application takes its
// place: a night sky, a star that pulses and turns, a chime and a glide to
// where the player touches, a tune, and the back key asking to quit.

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/bridge/HostBridge.h"
#include "engine/core/Stage.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "host/StartupHook.h"

namespace host {

namespace {

class TestSceneApp final : public engine::Application {
public:
    bool launchFinished() override {
        using namespace engine;
        Stage& stage = Stage::shared();
        const Size window = stage.windowSize();
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create({40, 44, 92, 255}));

        Sprite* star = Sprite::create("testscene_star.png");
        star->setName("star");
        star->setPosition(window.width / 2, window.height / 2);
        star->runAction(RepeatForever::create(Spawn::create(
            {Sequence::create({ScaleTo::create(0.8, 1.15f), ScaleTo::create(0.8, 1.0f)}), RotateBy::create(1.6, 30)})));
        scene->addChild(star);

        TouchListener* touches = TouchListener::create();
        touches->onBegan = [star](Touch* touch) {
            AudioEngine::shared().playEffect("touch.wav");
            star->stopActionByTag(kGlideTag);
            Action* glide = MoveTo::create(0.3, touch->location());
            glide->setTag(kGlideTag);
            star->runAction(glide);
            return true;
        };
        InputDispatcher::shared().addListener(touches, scene);

        KeyboardListener* keys = KeyboardListener::create();
        keys->onKeyReleased = [](int code) {
            if (code == keys::kBack) HostBridge::shared().callStaticVoid(kHostHelperClass, "showMessage");
        };
        InputDispatcher::shared().addListener(keys, scene);

        AudioEngine::shared().playMusic("testscene_tune.mp3");
        stage.runScene(scene);
        return true;
    }

private:
    static constexpr int kGlideTag = 1;
};

} // namespace

std::unique_ptr<engine::Application> createApplication() { return std::make_unique<TestSceneApp>(); }

} // namespace host
