/*
 * Builds the title from a background layout and an armature in front of it, and opens the street
 * when the play part is touched. The layout, the armature or its bone may be missing; init still
 * finishes, and the other methods test for what they use. Once the opening movement completes,
 * each completed movement starts another through onBabyAnimationEvent, so the witch keeps moving
 * until the scene is replaced.
 */
#include "shell/StartScene.h"

#include "assets/sounds/names.h"
#include "assets/title/names.h"
#include "assets/toolkit/names.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/InputDispatcher.h"
#include "shell/SelectScene.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

Scene* StartScene::createScene(bool isNoStart) {
    // Stored before create(), because init reads it.
    _isNoStart = isNoStart;
    return sceneWith(create());
}

StartScene* StartScene::create() { return initialised(new StartScene()); }

std::vector<std::string> StartScene::pages() {
    std::vector<std::string> files = Pictures::shared().pagesOfAtlas("title");
    for (std::string& page : Pictures::shared().pagesOfAtlas("toolkit")) files.push_back(std::move(page));
    return files;
}

bool StartScene::init() {
    setClassName("StartScene");
    Pictures::shared().find(assets::kRewardBadge);
    Node* layout = GameReaderManager::getNodeReaderFile(assets::kTitleLayout, "center", 4);
    if (layout) addChild(layout);

    if (ArmatureDataManager::shared().addArmatureFileInfo(std::string(assets::kTitleAnimation) + ".ExportJson")) animation_ = Armature::create(assets::kTitleAnimation);
    if (animation_) {
        const Size w = Stage::shared().windowSize();
        animation_->setPosition(w.width * 0.5f, w.height * 0.5f);
        // Movement 0 is the opening; onBabyAnimationEvent later picks from 1 upwards, so it plays
        // once per visit.
        animation_->animation().playWithIndex(0);
        addChild(animation_, 1);
        if (layout) animation_->setScale(layout->scaleX(), layout->scaleY());
        animation_->animation().setMovementEventCallFunc(this, &StartScene::onBabyAnimationEvent);
        touchPart_ = animation_->bone(assets::kTitleTouchBone);
    }

    for (const char* effect : assets::kPreloadedEffects) AudioEngine::shared().preloadEffect(effect);
    // The street comes at the witch's touch, at once: its pages are read
    // ahead while the title plays (the street's pictures, assets/selection/).
    TextureCache::shared().preload(Pictures::shared().pagesOfAtlas("selection"));
    // Copied into the callback as a number, with 1 standing in when there is no layout to ask.
    const float layoutScaleY = layout ? layout->scaleY() : 1;
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this, layoutScaleY] { sparkle(layoutScaleY); })}));
    GameSoundManager::getInstance()->playBgSound(assets::kTitleMusic);
    // On the first showing the splash has already hidden the banner; on the way back from a room
    // it is done here.
    if (_isNoStart) ADManager::hideBanner();
    return true;
}

bool StartScene::onTouchBegan(Touch* touch) {
    // Without the witch (her animation could not be loaded) or without the
    // play button's picture and its size there is no button to find: any
    // touch plays, so the title never holds the player.
    const Sprite* button = touchPart_ ? touchPart_->currentDisplay() : nullptr;
    const bool noButton = !animation_ || !touchPart_ || (button && button->contentSize().width <= 0);
    // noButton must come first: it covers a null animation_, which the hit test's arguments would
    // otherwise dereference. The cast cuts the fraction off, so a scale of 1.28 passes 25, not 26.
    const bool play = noButton ||
                      GameOther::getIsBoneClickRectNode(touchPart_, animation_, touch->location(),
                                                        static_cast<int>(animation_->scaleX() * 20));
    if (play) {
        GameSoundManager::getInstance()->playEffect(assets::kPlayEffect);
        Stage::shared().replaceScene(SelectScene::createScene());
    }
    return true;
}

void StartScene::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}

void StartScene::onBabyAnimationEvent(Armature* animation, MovementEventType type, const std::string& movementName) {
    if (type != MovementEventType::Complete || !animation) return;
    int next = Random::shared().between(1, assets::kTitleIdleMovements);
    // After the opening any idle movement will do; after an idle one the draw repeats until it
    // differs from the last, so 2 is never followed by 2. This needs kTitleIdleMovements to be at
    // least 2, or the loop would not end.
    if (movementName.find(assets::kTitleOpening) == std::string::npos) {
        while (next == lastMovement_) next = Random::shared().between(1, assets::kTitleIdleMovements);
    }
    animation->animation().playWithIndex(next);
    lastMovement_ = next;
}

void StartScene::sparkle(float layoutScaleY) {
    ParticleSystem* sparkle = ParticleSystem::create(GameOther::getPlatformPlist(assets::kTitleSparkles));
    if (!sparkle) return;
    addChild(sparkle, 11);
    // Without the witch the sparkles keep the position they were created with. Otherwise they sit
    // above the touch part by 40 times the layout's scale, so 60 at a scale of 1.5.
    if (animation_ && touchPart_) {
        const Vec2 at = animation_->convertToWorldSpace(touchPart_->positionInArmature());
        sparkle->setPosition(at.x, at.y + 40 * layoutScaleY);
    }
}
