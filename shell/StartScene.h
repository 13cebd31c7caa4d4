#pragma once
// The title scene: the opening animation over its background; touching the
// witch leads to house selection. Also home of the run's progress flags.

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"

#include "engine/scene/Layer.h"
#include "framework/GameMediator.h"

class StartScene : public GameMediator {
public:
    // Stores `isNoStart` (true when reached from a room) and returns a new
    // scene holding one title layer.
    static engine::Scene* createScene(bool isNoStart);
    static StartScene* create();

    // ---- progress of the run --------------------------------------------------
    static bool isAllClean;   // the yard is clean
    static bool isInArray;    // the party room has been decorated
    static bool isFoodEnough; // every party food has been made at least once
    static bool isNoFoodAlert; // the party may start
    static bool isSound;      // sound on (the menu bar's switch)
    static bool _isNoStart;   // the title was reached from a room

    // How the finished food looked (tags of the visible children).
    static std::vector<int> dangaoNodeVector;
    static std::vector<int> bingganNodeVector;
    static std::vector<int> bingjilingNodeVector;
    static std::vector<int> guozhiNodeVector;
    // How the party room was decorated (tags of the visible children, by group).
    static std::vector<int> shuNodeVector;
    static std::vector<int> guanmuNodeVector;
    static std::vector<int> huaNodeVector;
    static std::vector<int> yiziNodeVector;
    static std::vector<int> zhuobuNodeVector;
    static std::vector<int> daoziNodeVector;
    static std::vector<int> chaziNodeVector;
    static std::vector<int> shaoziNodeVector;
    static std::vector<int> panziNodeVector;
    static std::vector<int> cafeibeiNodeVector;
    static std::vector<int> gaojiaobeiNodeVector;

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
