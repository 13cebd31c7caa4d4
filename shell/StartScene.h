#pragma once
// The title scene: the opening animation over its background; touching the
// witch leads to house selection.

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"

#include "engine/scene/Layer.h"
#include "toolkit/GameMediator.h"
#include "toolkit/Progress.h"

// Its progress members (isAllClean, isSound, the food and decoration lists)
// are kept in toolkit/Progress.h.
class StartScene : public GameMediator, public progress::StartScene {
public:
    // Stores `isNoStart` (true when reached from a room) and returns a new
    // scene holding one title layer.
    static engine::Scene* createScene(bool isNoStart);
    static StartScene* create();
    // The atlas pages the title shows (its own and the toolkit's, which
    // holds the reward badge), for a screen before it to read ahead.
    static std::vector<std::string> pages();

    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(int keyCode) override;

    void onBabyAnimationEvent(engine::Armature* animation, engine::MovementEventType type, const std::string& movementName);
    engine::Armature* animation() const { return animation_; }

private:
    StartScene() : GameMediator(false) {}
    bool init() override;
    void sparkle(float layoutScaleY);

    int lastMovement_ = 0;
    engine::Armature* animation_ = nullptr; // child of this layer
    engine::Bone* touchPart_ = nullptr;     // bone "Layer1" of the animation
};
