// The yard's creation, the witch, the clouds and the back key.

#include "rooms/clearing/Room_Clearing.h"

#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/input/Listeners.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/ADManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameReaderManager.h"
#include "toolkit/GameSoundManager.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

Node* Room_Clearing::_node = nullptr;
Room_Clearing* Room_Clearing::_clearing = nullptr;
Armature* Room_Clearing::babyArmature = nullptr;
int Room_Clearing::_funcIndex = yard::kIdle;
std::vector<Ptr<Sprite>> Room_Clearing::zhuoyiArrowVector;

namespace {

// The skeletal animations the yard shows, registered in this order.
constexpr const char* kAnimations[] = {assets::kSmoke, assets::kButterflies, assets::kBees,
                                       assets::kFox,   assets::kRabbit,      assets::kYardWitch};

} // namespace

Room_Clearing* Room_Clearing::create() { return initialised(new Room_Clearing()); }

Room_Clearing::~Room_Clearing() {
    // The class-level references must not outlive the yard they name.
    if (_clearing == this) {
        _clearing = nullptr;
        _node = nullptr;
        babyArmature = nullptr;
        zhuoyiArrowVector.clear();
    }
}

bool Room_Clearing::init() {
    setClassName("Room_Clearing");
    GameSoundManager::getInstance()->playBgSound(assets::kYardMusic);

    // A yard whose layout cannot be loaded (the loader says why) still opens
    // with its menu and its witch, so it can be left.
    Node* root = GameReaderManager::getNodeReaderFile(assets::kYardLayout, "center", 4);
    if (!root) {
        root = Node::create();
        root->setContentSize({1024, 768});
        GameReaderManager::fitToWindow(root, "center", 4);
    }
    _node = root;
    layoutPos0 = root->position();
    layoutScaleX0 = root->scaleX();
    layoutScaleY0 = root->scaleY();
    viewPos = layoutPos0;
    viewScale = {layoutScaleX0, layoutScaleY0};
    addChild(root);

    _clearing = this;
    _funcIndex = yard::kIdle;
    zhuoyiArrowVector.clear();
    createMenuLayer(false);
    if (MenuLayer* menu = menuLayer()) menu->setLocalZOrder(yard::kMenuZ);

    for (const char* animation : kAnimations) {
        ArmatureDataManager::shared().addArmatureFileInfo(std::string(animation) + ".ExportJson");
    }
    createWitch();
    openingDialogue();
    if (babyArmature) witchScaleX0 = babyArmature->scaleX();

    for (int tag : yard::kCloudTags) setYunAction(root->childByTag(tag));
    questJindutiao();

    ADManager::showBanner();
    runAction(Sequence::create({Delay::create(0.5), CallFunc::create([] { ADManager::showCBInterstial(); })}));
    return true;
}

void Room_Clearing::createWitch() {
    babyArmature = Armature::create(assets::kYardWitch);
    if (!babyArmature) return;
    // Her size is the box of her pose: the room places her by it.
    babyArmature->setContentSize(GameOther::getArmatureSize(babyArmature));
    babyArmature->animation().playWithIndex(0);
    _node->addChild(babyArmature, 0, yard::kWitchTag);
    babyArmature->animation().setMovementEventCallFunc(this, &Room_Clearing::onBabyAnimationEvent);
    witchComesIn();
}

void Room_Clearing::witchComesIn() {
    Armature* witch = babyArmature;
    if (!witch) return;
    witch->stopAllActions();
    witch->setPosition(witch->contentSize().width * 0.5f, yard::kWitchTalkY);
    witch->setOpacity(0);
    witch->animation().pause();
    witch->runAction(Sequence::create({FadeIn::create(0.5), CallFunc::create([](Node* n) {
                                           static_cast<Armature*>(n)->animation().resume();
                                       })}));
}

Node* Room_Clearing::yardChild(const char* name) { return _node ? _node->childByName(name) : nullptr; }

void Room_Clearing::setYunAction(Node* cloud) {
    if (!cloud) return;
    // Half a design width every 8 s: 64 points a second, from off the left
    // edge's -100 back in at 1149 (1024 + 125).
    constexpr float kSpeed = 64, kLeft = -100, kRight = 1149;
    const float y = cloud->position().y;
    auto* across = Sequence::create({CallFunc::create([y](Node* c) { c->setPosition(kRight, y); }),
                                     MoveTo::create((kRight - kLeft) / kSpeed, {kLeft, y})});
    cloud->runAction(Sequence::create(
        {MoveTo::create((cloud->position().x - kLeft) / kSpeed, {kLeft, y}),
         CallFunc::create([across = Ptr<Action>(across)](Node* c) { c->runAction(RepeatForever::create(across.get())); })}));
}

void Room_Clearing::onKeyReleased(int keyCode) {
    if (keyCode == keys::kBack) ADManager::showAlert();
}
