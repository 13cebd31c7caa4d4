#pragma once
// One guest of the party and its pet: the guest idles, shows a wish in its
// speech bubble now and then, looks forward to what is dragged, reacts to
// what it is served and, when that was its wish, gives way to its pet,
// which performs and gives the guest back.
//
//   idle ("daiji") -> variation 5/6/7 (timer)   -> idle on completion
//   idle -> looking forward (1 food, 3 drink)   -> idle when the offer misses
//   -> reacting (2 eat, 4 drink) once served    -> wished: the pet; else movement 5
//   pet shown (guest hidden)                    -> guest back 0.2 s after the pet's act

#include <string>

#include "engine/armature/Armature.h"
#include "engine/math/Geometry.h"

class Room_Arranging;

namespace party {

enum Movement { kIdle = 0, kWantsFood = 1, kEats = 2, kWantsDrink = 3, kDrinks = 4, kNotWished = 5 };
constexpr int kWishCount = 6; // 0 to 4 the food slots, 5 music
constexpr int kMusicWish = 5;

struct GuestSpec {
    const char* guest;
    const char* pet;
    const char* idle;          // movement 0's name
    const char* eatReaction;   // movements 2 and 4
    const char* drinkReaction;
    int variations;            // idle variations from movement 5
    int petActs;               // pet movements from 1
    const char* mouthBone;
    int bubbleTag;
    int seat;                  // the tag of the chair spot it sits at (-1: the first spot, by name)
    float rise;                // how far above the seat it sits
};

class PartyGuest {
public:
    // Makes the guest and its pet in the table layout at their seat. Without
    // a table layout (it could not be loaded) the guest only has its wishes.
    void create(Room_Arranging& room, engine::Node* table, const GuestSpec& spec, int slot, float tableScaleY);

    engine::Armature* guest() const { return guest_; }
    engine::Armature* pet() const { return pet_; }
    engine::Node* bubble() const { return bubble_; }
    engine::Bone* mouth() const { return guest_ ? guest_->bone(spec_->mouthBone) : nullptr; }
    bool isReacting() const;
    bool isBubbleShown() const { return bubbleShown_; }
    int wish() const { return wish_; }
    bool isSatisfied() const { return satisfied_; }

    void play(int movement);
    // A random idle variation, only while the guest is exactly idle.
    void varyIdle();
    // A new wish in the bubble (4.5 s shown, then 0.5 s fading out).
    void showQipao();
    // The bubble timer: shows the next wish every `seconds`.
    void startBubbleTimer(double seconds);
    void stopBubbleTimer();
    // Served the food or drink of `slot`: satisfied when that was the wish on show.
    void served(int slot);
    // The piano played: a guest wishing for music gives way to its pet
    // (and says so).
    bool heardMusic();

private:
    void onBabyAnimationEvent(engine::MovementEventType type, const std::string& movement);
    void onPetAnimationEvent(engine::MovementEventType type);
    // The guest vanishes in smoke; 0.2 s later its pet performs.
    void callPet();
    std::string bubbleTimerKey() const;

    Room_Arranging* room_ = nullptr;
    const GuestSpec* spec_ = nullptr;
    int slot_ = 0;
    engine::Armature* guest_ = nullptr; // children of the table layout
    engine::Armature* pet_ = nullptr;
    engine::Node* bubble_ = nullptr;
    bool bubbleShown_ = false;
    int wish_ = 0;
    bool satisfied_ = false;
};

} // namespace party
