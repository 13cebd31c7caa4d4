/*
 * Runs one guest through wishing, being served, reacting and giving way to its pet. A timer kept
 * on the room opens the bubble with a random wish, and what the player offers is compared with
 * that wish while the bubble counts as shown. The verdict waits in a flag until the guest's
 * reaction movement completes, then leads either to the pet or to a refusal. The pet's completed
 * act brings the guest back and starts the next wait. create must come first, since the other
 * methods use the room and the spec unchecked.
 */
#include "rooms/arranging/PartyGuest.h"

#include "assets/arranging/names.h"
#include "assets/clearing/names.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Random.h"
#include "rooms/arranging/Room_Arranging.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"

using namespace engine;

namespace party {

namespace {

constexpr int kCharacterTag = 999;
constexpr float kPetRise = 50; // pets stand on the table in front of their seat
constexpr double kFade = 0.5, kShown = 4;

Armature* character(Node& table, const char* name, Vec2 at) {
    ArmatureDataManager::shared().addArmatureFileInfo(std::string(name) + ".ExportJson");
    Armature* a = Armature::create(name);
    if (!a) return nullptr; // the loader said why
    table.addChild(a, 0, kCharacterTag);
    // Puts the character behind the table's children of order 0 and above.
    a->setLocalZOrder(-1);
    a->setPosition(at);
    a->animation().playWithIndex(kIdle);
    return a;
}

} // namespace

void PartyGuest::create(Room_Arranging& room, Node* layout, const GuestSpec& spec, int slot, float tableScaleY) {
    // Set before the layout check, because the wish timer needs the room even when there is no
    // table.
    room_ = &room;
    spec_ = &spec;
    slot_ = slot;
    if (!layout) return;
    Node& table = *layout;
    bubble_ = table.childByTag(spec.bubbleTag);
    Node* chairs = table.childByName(assets::kPartyChairGroup);
    Node* seat = !chairs ? nullptr : spec.seat < 0 ? chairs->childByName(assets::kPartyFirstSeatNode) : chairs->childByTag(spec.seat);
    // With no seat found, guest and pet stand at the layout's origin plus their offsets.
    const Vec2 at = seat ? seat->position() : Vec2{};
    // Loaded by the first guest only; setBaiyanShow builds the smoke for all three from it.
    if (slot == 0) ArmatureDataManager::shared().addArmatureFileInfo(std::string(assets::kSmoke) + ".ExportJson");
    guest_ = character(table, spec.guest, at + Vec2{0, spec.rise});
    pet_ = character(table, spec.pet, at + Vec2{0, tableScaleY * kPetRise});
    if (guest_) {
        guest_->animation().setMovementEventHandler(
            [this](Armature*, MovementEventType type, const std::string& movement) { onBabyAnimationEvent(type, movement); });
    }
    if (pet_) {
        pet_->setScale(table.scaleX() / 3, table.scaleY() / 3);
        pet_->setVisible(false);
        pet_->animation().setMovementEventHandler(
            [this](Armature*, MovementEventType type, const std::string&) { onPetAnimationEvent(type); });
    }
}

bool PartyGuest::isReacting() const {
    if (!guest_) return false;
    const std::string& now = guest_->animation().currentMovementID();
    return now == spec_->eatReaction || now == spec_->drinkReaction;
}

void PartyGuest::play(int movement) {
    if (guest_) guest_->animation().playWithIndex(movement);
}

void PartyGuest::varyIdle() {
    if (!guest_ || guest_->animation().currentMovementID() != spec_->idle) return;
    // With 3 variations this draws 0 to 2 and so plays movement 5, 6 or 7.
    play(kNotWished + Random::shared().between(0, spec_->variations - 1));
}

std::string PartyGuest::bubbleTimerKey() const { return "qipao" + std::to_string(slot_); }

void PartyGuest::startBubbleTimer(double seconds) {
    room_->schedule(bubbleTimerKey(), [this](float) {
        // Unscheduling itself makes the timer fire once; the bubble's fade, a refusal or the pet's
        // exit starts the next wait.
        stopBubbleTimer();
        showQipao();
    }, seconds);
}

void PartyGuest::stopBubbleTimer() { room_->unschedule(bubbleTimerKey()); }

void PartyGuest::showQipao() {
    // Wish and flag are set before the bubble check, so a guest without a bubble node can still
    // have its wish met.
    wish_ = Random::shared().between(0, kWishCount - 1);
    bubbleShown_ = true;
    if (!bubble_) return;
    // The ogre's bubble, as laid out, runs under the back button.
    GameOther::keepLeftOf(bubble_, MenuLayer::backMenuSprite);
    bubble_->setVisible(true);
    bubble_->setOpacity(0);
    bubble_->stopAllActions();
    // The flag drops only after 0.5 + 4 + 0.5 = 5 s, so an offer during the fade-out still counts.
    // With the 10 s wait, an undisturbed guest wishes again about 15 s after the last wish
    // appeared.
    bubble_->runAction(Sequence::create(
        {FadeIn::create(kFade), Delay::create(kShown), CallFunc::create([](Node* b) {
             b->runAction(FadeOut::create(kFade));
             for (Node* child : b->children()) {
                 // Hide leaves every wish picture invisible, so the next showing reveals only its
                 // own.
                 child->runAction(Sequence::create({FadeOut::create(kFade), Hide::create()}));
             }
         }),
         Delay::create(kFade), CallFunc::create([this] {
             bubbleShown_ = false;
             startBubbleTimer(10);
         })}));
    // The order of the bubble's children is the wish number: child 0 is food slot 0, child 5 is
    // music.
    const auto& wishes = bubble_->children();
    if (wish_ < static_cast<int>(wishes.size())) {
        Node* shown = wishes[static_cast<std::size_t>(wish_)];
        shown->setVisible(true);
        shown->setOpacity(0);
        shown->runAction(FadeIn::create(kFade));
    }
    room_->showWishHint(*this);
}

void PartyGuest::served(int slot) {
    stopBubbleTimer();
    // Decided now, because the bubble may have closed by the time the reaction ends.
    satisfied_ = bubbleShown_ && wish_ == slot;
}

bool PartyGuest::heardMusic() {
    if (!guest_ || isReacting()) return false;
    if (bubbleShown_ && wish_ == kMusicWish) {
        callPet();
        return true;
    }
    satisfied_ = false;
    return false;
}

// Needs a guest: heardMusic checks for one, and the other caller is the guest's own event.
void PartyGuest::callPet() {
    guest_->setVisible(false);
    room_->setBaiyanShow(guest_->position());
    play(kIdle);
    room_->runAction(Sequence::create({Delay::create(0.2), CallFunc::create([this] {
                                           if (!pet_) return;
                                           pet_->setVisible(true);
                                           // Starts from 1 because movement 0 is the pet's idle.
                                           pet_->animation().playWithIndex(Random::shared().between(1, spec_->petActs));
                                       })}));
}

void PartyGuest::onBabyAnimationEvent(MovementEventType type, const std::string& movement) {
    if (type != MovementEventType::Complete) return;
    const bool reaction = movement.find(spec_->eatReaction) != std::string::npos ||
                          movement.find(spec_->drinkReaction) != std::string::npos;
    if (!reaction) {
        // Idle restarts itself here, and variations, the refusal and looking forward fall back to
        // it.
        play(kIdle);
        return;
    }
    if (satisfied_) {
        callPet();
    } else {
        play(kNotWished);
        stopBubbleTimer();
        startBubbleTimer(10);
    }
    // Cleared so that one right serving brings the pet only once.
    satisfied_ = false;
}

void PartyGuest::onPetAnimationEvent(MovementEventType type) {
    if (type != MovementEventType::Complete || !pet_) return;
    room_->setBaiyanShow(pet_->position());
    pet_->setVisible(false);
    // The guest reappears 0.2 s into the smoke, and its next wish comes 10 s after that.
    room_->runAction(Sequence::create({Delay::create(0.2), CallFunc::create([this] {
                                           if (guest_) guest_->setVisible(true);
                                           stopBubbleTimer();
                                           startBubbleTimer(10);
                                       })}));
}

} // namespace party
