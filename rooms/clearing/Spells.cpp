// The witch's spell at the end of each task: she appears by the chair and
// raises her wand, and 2.6 s later a star flies from it to the cleaned
// place. When it lands the task is counted, the yard moves on, the task
// cannot start again, the place is revealed and sparkles.

#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "toolkit/GameOther.h"
#include "toolkit/GameSoundManager.h"

using namespace engine;

namespace {

// A node of the layout root, or of its child `group`.
struct Place {
    const char* group; // or null
    const char* name;
    Node* find() const {
        Node* in = group ? Room_Clearing::yardChild(group) : Room_Clearing::_node;
        return in ? in->childByName(name) : nullptr;
    }
};

struct Spell {
    int value;     // the task's even step
    bool mirrored; // the witch faces the other way, and her star leaves to her left
    Place target;  // where the star flies
    unsigned bit;  // the task's done bit
    void (Room_Clearing::*reveal)();
    Place sparkle;        // what sparkles once it is revealed
    bool sparkleAtMiddle; // at the middle of its picture, else at its origin
    int next;             // the step after the spell
};

constexpr int kCastMovement = 3;
constexpr double kWandRaised = 2.6, kStarFlight = 0.5, kFade = 0.5;
constexpr float kStarFromWitch = 200;

const Spell kSpells[] = {
    {yard::kFurnitureSpell, false, {nullptr, assets::kTableHeapNode}, yard::kFurnitureDone,
     &Room_Clearing::zhuoyiZangwuRemove, {nullptr, assets::kTableHeapNode}, true, yard::kDirtTask},
    {yard::kLampSpell, true, {nullptr, assets::kLampBedNode}, yard::kLampDone, &Room_Clearing::shuzhiShow,
     {nullptr, assets::kLampBedNode}, true, yard::kIdle},
    {yard::kLeavesSpell, true, {assets::kLeavesNode, assets::kLeafPileMarkNode}, yard::kLeavesDone,
     &Room_Clearing::leavesShow, {assets::kLeavesNode, assets::kLeafPileMarkNode}, false, yard::kIdle},
    {yard::kTrashSpell, true, {nullptr, assets::kTrashSpellNode}, yard::kTrashDone, &Room_Clearing::trashShow,
     {assets::kTrashNode, assets::kTrashPieceNodes[1]}, false, yard::kIdle},
    {yard::kDirtSpell, false, {nullptr, assets::kTableHeapNode}, 0, nullptr, {nullptr, assets::kTableHeapNode}, true,
     yard::kIdle},
    {yard::kMudSpell, false, {nullptr, assets::kMudNodes[0]}, yard::kMudDone, &Room_Clearing::heliuShow,
     {nullptr, assets::kMudNodes[0]}, true, yard::kIdle},
};

const Spell* spellOf(int value) {
    for (const Spell& s : kSpells) {
        if (s.value == value) return &s;
    }
    return nullptr;
}

} // namespace

void Room_Clearing::setMofabang(int value) {
    _funcIndex = value;
    const Spell* spell = spellOf(value);
    if (!spell) return;
    Node* chair = yardChild(assets::kChairHeapNode);
    Armature* witch = babyArmature;
    const Vec2 chairAt = chair ? chair->position() : Vec2{};
    const Vec2 at{chairAt.x - (witch ? witch->contentSize().width * 0.5f : 0), chairAt.y};
    if (witch) {
        witch->stopAllActions();
        witch->animation().resume();
        witch->setPosition(at);
        witch->setOpacity(255);
        witch->setVisible(true);
        witch->animation().playWithIndex(kCastMovement);
        witch->setScaleX(spell->mirrored ? -witchScaleX0 : witchScaleX0);
    }
    Node* caster = witch ? static_cast<Node*>(witch) : this;
    caster->runAction(Sequence::create({Delay::create(kWandRaised), CallFunc::create([this, spell, at] {
        GameSoundManager::getInstance()->playEffect(assets::kCastMagicEffect);
        Node* target = spell->target.find();
        const Vec2 to = target ? target->position() : at;
        auto landed = [this] {
            if (magicStar) magicStar->removeFromParent();
            magicStar = nullptr;
            if (babyArmature) babyArmature->runAction(FadeOut::create(kFade));
            mofabangEffectDone();
        };
        magicStar = ParticleSystem::create(GameOther::getPlatformPlist(assets::kMagicStar));
        if (!magicStar) { // its file is broken (the loader said so): the spell still lands
            runAction(Sequence::create({Delay::create(kStarFlight), CallFunc::create(landed)}));
            return;
        }
        magicStar->setPosition(at.x + (spell->mirrored ? -kStarFromWitch : kStarFromWitch), at.y);
        _node->addChild(magicStar.get());
        magicStar->runAction(Sequence::create({MoveTo::create(kStarFlight, to), CallFunc::create(landed)}));
    })}));
}

void Room_Clearing::setPintuOK() { setMofabang(yard::kFurnitureSpell); }

void Room_Clearing::mofabangEffectDone() {
    ++tasksDone;
    updateQuestJindutiao();
    const Spell* spell = spellOf(_funcIndex);
    if (!spell) return;
    _funcIndex = spell->next;
    doneFlags |= spell->bit;
    if (spell->reveal) (this->*spell->reveal)();
    if (Node* shining = spell->sparkle.find()) {
        const Size s = shining->contentSize();
        yanhuaParticleEffect(shining, spell->sparkleAtMiddle ? Vec2{s.width * 0.5f, s.height * 0.5f} : Vec2{});
    }
    if (spell->value == yard::kFurnitureSpell) {
        runAction(Sequence::create({Delay::create(1), CallFunc::create([this] { zangdongxiStartFunc(); })}));
    }
    setClickTargetNode(nullptr);
    onEndCallBackManural();
    waitToHintNextMess();
}
