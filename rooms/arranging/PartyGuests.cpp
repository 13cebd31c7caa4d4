// The party's guests: who they are, where they sit, their idle variations,
// their wishes' timers and the smoke they vanish in.

#include "assets/arranging/names.h"
#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/armature/Armature.h"
#include "engine/graphics/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/GameOther.h"
#include "rooms/arranging/Room_Arranging.h"

using namespace engine;

namespace {

using namespace assets;

const std::array<party::GuestSpec, 3> kGuests = {{
    {kPartyGirl, kPartyGirlPet, kPartyGirlIdle, kPartyGirlEats, kPartyGirlDrinks, 3, 4, kPartyGirlMouth, 844, -1, 160},
    {kPartyBatPig, kPartyBatPigPet, kPartyBatPigIdle, kPartyBatPigEats, kPartyBatPigDrinks, 3, 4, kPartyBatPigMouth, 823,
     552, 120},
    {kPartyOgre, kPartyOgrePet, kPartyOgreIdle, kPartyOgreEats, kPartyOgreDrinks, 2, 2, kPartyOgreMouth, 830, 559, 0},
}};

// The first wish of each guest comes after its own wait (girl, bat-pig, ogre).
constexpr std::array<double, 3> kFirstWish = {3, 8, 6};
constexpr double kVariationSeconds = 8;

// What the party shows only later (pets, smoke, wishes, drinks, digits, the
// piano's notes), loaded now so that no frame waits for a file.
void preloadParty() {
    std::vector<std::string> later = {kSmokePuff, kPartyTeaLevel};
    for (const auto* list : {&kPartyGirlPetParts, &kPartyBatPigPetParts, &kPartyOgrePetParts}) {
        later.insert(later.end(), list->begin(), list->end());
    }
    later.insert(later.end(), kPartyWishes.begin(), kPartyWishes.end());
    later.insert(later.end(), kPartyJuiceLevels.begin(), kPartyJuiceLevels.end());
    later.insert(later.end(), kPartyDigits.begin(), kPartyDigits.end());
    Pictures::shared().preload(later);
    ParticleSystem::preload(GameOther::getPlatformPlist(kPartyMusicNotes));
}

} // namespace

void Room_Arranging::initBabyAnimation() {
    for (int slot = 0; slot < 3; ++slot) {
        guestAt(slot).create(*this, _roomLayer, kGuests[static_cast<std::size_t>(slot)], slot, _roomScaleY);
    }
}

void Room_Arranging::startParty() {
    preloadParty();
    initBabyAnimation();
    if (_categoryBar) {
        if (Node* piano = _categoryBar->childByName(kPartyPianoNode)) piano->setVisible(true);
        for (int tag = 854; tag <= 858; ++tag) {
            if (Node* counter = _categoryBar->childByTag(tag)) counter->setVisible(true);
        }
    }
    for (int slot = 0; slot < 5; ++slot) setItemCount(slot);
    schedule("variations", [this](float) { diffStateTouchAnimation(0); }, kVariationSeconds);
    for (int slot = 0; slot < 3; ++slot) guestAt(slot).startBubbleTimer(kFirstWish[static_cast<std::size_t>(slot)]);
}

void Room_Arranging::diffStateTouchAnimation(int) {
    guestAt(0).varyIdle();
    runAction(Sequence::create({Delay::create(1), CallFunc::create([this] { guestAt(1).varyIdle(); }), Delay::create(1),
                                CallFunc::create([this] { guestAt(2).varyIdle(); })}));
}

void Room_Arranging::setBaiyanShow(Vec2 position) {
    if (!_roomLayer) return;
    Armature* smoke = Armature::create(kSmoke);
    if (!smoke) return;
    smoke->setPosition(position);
    _roomLayer->addChild(smoke);
    smoke->animation().playWithIndex(0);
    // Gone once it has puffed: the party makes many.
    smoke->animation().setMovementEventHandler([](Armature* a, MovementEventType type, const std::string&) {
        if (type == MovementEventType::Complete) a->runAction(CallFunc::create([](Node* n) { n->removeFromParent(); }));
    });
}
