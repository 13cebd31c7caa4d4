// The test scene the host runs until the game's own application takes its
// place: a night sky, a witch's hat that pulses and wobbles, a click and a
// glide to where the player touches, the title tune, and the back key
// asking to quit.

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

        Sprite* hat = Sprite::create("maozi_start.png");
        hat->setName("hat");
        hat->setPosition(window.width / 2, window.height / 2);
        Action* pulse = Sequence::create({ScaleTo::create(0.8, 1.15f), ScaleTo::create(0.8, 1.0f)});
        Action* wobble = Sequence::create({RotateTo::create(0.8, 8), RotateTo::create(0.8, -8)});
        hat->runAction(RepeatForever::create(Spawn::create({pulse, wobble})));
        scene->addChild(hat);

        TouchListener* touches = TouchListener::create();
        touches->onBegan = [hat](Touch* touch) {
            AudioEngine::shared().playEffect("buttonup.mp3");
            hat->stopActionByTag(kGlideTag);
            Action* glide = MoveTo::create(0.3, touch->location());
            glide->setTag(kGlideTag);
            hat->runAction(glide);
            return true;
        };
        InputDispatcher::shared().addListener(touches, scene);

        KeyboardListener* keys = KeyboardListener::create();
        keys->onKeyReleased = [](int code) {
            if (code == keys::kBack) HostBridge::shared().callStaticVoid(kHostHelperClass, "showMessage");
        };
        InputDispatcher::shared().addListener(keys, scene);

        AudioEngine::shared().playMusic("start.mp3");
        stage.runScene(scene);
        return true;
    }

private:
    static constexpr int kGlideTag = 1;
};

} // namespace

std::unique_ptr<engine::Application> createApplication() { return std::make_unique<TestSceneApp>(); }

} // namespace host
