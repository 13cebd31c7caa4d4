// The party: guests that look forward to what is dragged, eat and drink
// what they are served, give way to their pets when it was their wish; the
// food's counters and empty places; the piano.

#include "ArrangingRoom.h"
#include "assets/arranging/names.h"
#include "assets/clearing/names.h"
#include "assets/sounds/names.h"
#include "framework/Room_Alert.h"
#include "toolkit/GameOther.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

using Counts = progress::GameOther;

// Plays the party room through real touches and frame steps, then reads the guests' movements, the
// food counters and the recorded sounds. A test first sets any count it needs, then calls
// openParty(), which also stops the bubble timers so that wish() decides when a bubble comes.
// offer() carries a bar food to a point, usually mouthOf() a guest. From there a reaction runs
// over several frames, so the tests either step a known time or loop until something changes. The
// counters are static and shared with the room, so SetUp() resets them for each test.
class Party : public support::ArrangingRoom {
protected:
    void SetUp() override {
        ArrangingRoom::SetUp();
        // Three of each food, 15 in all, is the total that the missed drags check against.
        Counts::_dangaoCount = Counts::_bingjilingCount = Counts::_quqiCount = Counts::_guozhCount =
            Counts::_chayeCount = 3;
    }
    // Called by each test instead of SetUp(), so that a test can change a count before the room
    // opens.
    void openParty() {
        ASSERT_NE(open(HOUSE_PARTY), nullptr);
        // The wishes come when a test says so.
        for (int s = 0; s < 3; ++s) room_->guestAt(s).stopBubbleTimer();
    }
    party::PartyGuest& guest(int slot) { return room_->guestAt(slot); }
    int movement(int slot) { return guest(slot).guest()->animation().currentMovementIndex(); }
    Node* bar(const char* name) { return room_->categoryBar()->childByName(name); }

    // Shows a wish in the guest's bubble: food (`wantFood`) or music.
    void wish(int slot, bool wantFood) {
        // Asks for bubbles until the kind fits: with wantFood true it repeats while the wish is
        // music, with false while it is a food.
        do guest(slot).showQipao();
        while ((guest(slot).wish() == party::kMusicWish) == wantFood);
    }
    Vec2 mouthOf(int slot) {
        Bone* mouth = guest(slot).mouth();
        const Rect box = mouth->displayBoundingBox();
        // The mouth's box is in the guest's own space, so its centre is converted to the world
        // coordinates that the touches use.
        return guest(slot).guest()->convertToWorldSpace(box.origin + Vec2{box.size.width * 0.5f, box.size.height * 0.5f});
    }
    // Drags a bar food (touched where `touched` is) to `to` and lets it go.
    void offer(const char* touched, Vec2 to) {
        const Vec2 from = middleOf(bar(touched));
        app_->touchDown(from);
        app_->step();
        // A small move first picks the food up, then one jump brings it to the target. Each touch
        // gets its own frame.
        app_->touchMove(from + Vec2{10, 20});
        app_->step();
        app_->touchMove(to);
        app_->step();
        app_->touchUp(to);
        app_->step();
    }
    static const char* foodOf(int wish) {
        // The order must match the wish numbers: 0 is the cake and 4 the teapot. Music has no
        // entry, so call this only for a food wish.
        const char* foods[] = {assets::kPartyCakeNode, assets::kPartyIceCreamNode, assets::kPartyCookiesNode,
                               assets::kPartyJuiceNode, assets::kPartyTeapotNode};
        return foods[wish];
    }
    int smokes() {
        int n = 0;
        for (Node* c : room_->tableLayout()->children()) {
            auto* a = dynamic_cast<Armature*>(c);
            // Adds 1 for a smoke armature and 0 for anything else; a failed cast stops the test
            // before data() is read.
            n += a && a->data().name == assets::kSmoke;
        }
        return n;
    }
    // The effects played and the music paused or resumed since the last ask.
    std::vector<std::string> soundCalls() {
        // The calls keep their order, so a test can tell that the piano's effect came before the
        // pause.
        std::vector<std::string> calls;
        for (const auto& c : audio_->takeCalls()) {
            if (c.kind == AudioCall::Kind::PlayEffect) calls.push_back(c.file);
            if (c.kind == AudioCall::Kind::PauseMusic) calls.push_back("pause");
            if (c.kind == AudioCall::Kind::ResumeMusic) calls.push_back("resume");
        }
        return calls;
    }
};

TEST_F(Party, GuestsSitIdleAtTheTableWithTheirPetsHidden) {
    openParty();
    for (int s = 0; s < 3; ++s) {
        ASSERT_NE(guest(s).guest(), nullptr);
        EXPECT_TRUE(guest(s).guest()->isVisible());
        EXPECT_EQ(movement(s), party::kIdle);
        ASSERT_NE(guest(s).pet(), nullptr);
        EXPECT_FALSE(guest(s).pet()->isVisible());
        EXPECT_NE(guest(s).mouth(), nullptr);
    }
}

// Every 8 s the guests that are exactly idle vary their idle, one a second
// apart (the ogre has two variations, the others three); a guest doing
// something else is left to it.
TEST_F(Party, IdleVariationsComeOneGuestASecondAndLeaveABusyGuestAlone) {
    openParty();
    // Puts guest 1 in a movement other than idle, so that its turn should pass without a change.
    guest(1).play(party::kWantsFood); // looks forward until told otherwise
    int waited = 0;
    while (movement(0) == party::kIdle && waited++ < frames(9)) app_->step();
    // The loop above gives up after 9 s, so a guest that never varies fails here instead of
    // hanging the test.
    EXPECT_GE(movement(0), party::kNotWished);
    EXPECT_LE(movement(0), 7);
    EXPECT_EQ(movement(2), party::kIdle);
    // This second is guest 1's turn. Guest 2, two seconds behind guest 0, must still be idle after
    // it.
    app_->step(frames(1) + 1);
    EXPECT_EQ(movement(1), party::kWantsFood);
    EXPECT_EQ(movement(2), party::kIdle);
    app_->step(frames(1));
    EXPECT_GE(movement(2), party::kNotWished);
    // One lower than guest 0's limit of 7, as fits a guest with one variation fewer.
    EXPECT_LE(movement(2), 6);
}

// A food on the bar and the movement that all three guests take while it is dragged.
struct DragCase {
    const char* food;
    int looks;
};

// GoogleTest finds this by overload and prints the food's name instead of the raw bytes of the
// struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.food; }

class DraggingFood : public Party, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DraggingFood, MakesTheGuestsLookForwardAndAMissSendsThemBackToIdle) {
    openParty();
    const Vec2 from = middleOf(bar(GetParam().food));
    app_->touchDown(from);
    app_->step();
    app_->touchMove(from + Vec2{10, 20});
    app_->step();
    for (int s = 0; s < 3; ++s) EXPECT_EQ(movement(s), GetParam().looks);
    // Carries the food away from the guests, so that letting go there counts as a miss.
    app_->touchMove({512, 700});
    app_->step();
    app_->touchUp({512, 700});
    app_->step(frames(0.4));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(movement(s), party::kIdle);
    // A miss uses nothing up: five foods of three each still make 15.
    EXPECT_EQ(Counts::_dangaoCount + Counts::_bingjilingCount + Counts::_quqiCount + Counts::_guozhCount +
                  Counts::_chayeCount,
              15);
}

// Solid foods and drinks call for different movements. The node names become test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Foods, DraggingFood,
                         ::testing::Values(DragCase{assets::kPartyCakeNode, party::kWantsFood},
                                           DragCase{assets::kPartyIceCreamNode, party::kWantsFood},
                                           DragCase{assets::kPartyCookiesNode, party::kWantsFood},
                                           DragCase{assets::kPartyJuiceNode, party::kWantsDrink},
                                           DragCase{assets::kPartyTeapotNode, party::kWantsDrink}),
                         [](const ::testing::TestParamInfo<DragCase>& c) { return std::string(c.param.food); });

TEST_F(Party, ServingTheWishedFoodBringsThePetAndThenTheGuestBack) {
    openParty();
    wish(0, true);
    // Read before serving, while the bubble's wish still stands.
    const int wanted = guest(0).wish();
    offer(foodOf(wanted), mouthOf(0));
    // The guest counts as satisfied on release, while the eating itself is checked half a second
    // later.
    EXPECT_TRUE(guest(0).isSatisfied());
    app_->step(frames(0.5));
    EXPECT_TRUE(guest(0).isReacting());
    // The reaction ends: smoke, the guest gone, the pet 0.2 s later.
    int waited = 0;
    while (guest(0).guest()->isVisible() && waited++ < frames(3)) app_->step();
    // Tells a guest that really left from a loop that ran out of its 3 s.
    ASSERT_FALSE(guest(0).guest()->isVisible());
    EXPECT_EQ(smokes(), 1);
    // Guest and pet are never swapped in one frame: both stay hidden for the 0.2 s under the
    // smoke.
    EXPECT_FALSE(guest(0).pet()->isVisible());
    app_->step(frames(0.2));
    EXPECT_TRUE(guest(0).pet()->isVisible());
    EXPECT_GE(guest(0).pet()->animation().currentMovementIndex(), 1);
    // The pet's act ends: smoke again, and the guest is back 0.2 s later.
    waited = 0;
    while (guest(0).pet()->isVisible() && waited++ < frames(4)) app_->step();
    ASSERT_FALSE(guest(0).pet()->isVisible());
    EXPECT_FALSE(guest(0).guest()->isVisible());
    app_->step(frames(0.2));
    EXPECT_TRUE(guest(0).guest()->isVisible());
    // The key ends in the slot number. openParty() had stopped this guest's timer, so finding it
    // scheduled shows that the round has set up the next wish.
    EXPECT_TRUE(room_->isScheduled("qipao0"));
}

// Until a child has served a guest once, each wish shows how to meet it.
TEST_F(Party, UntilAGuestIsServedEachWishShowsHowToMeetIt) {
    openParty();
    // Looks the hand up again at each call, because hands come and go between the checks.
    auto slidingHand = [&] { return room_->childByTag(GameOther::kSlidingHandTag); };
    auto tappingHand = [&] { return room_->childByTag(GameOther::kTapHandUpTag); };
    wish(0, true);
    EXPECT_NE(slidingHand(), nullptr) << "from the food to the girl's mouth";
    wish(1, false);
    // The newer wish replaces the hint of the older one, so only one hand shows at a time.
    EXPECT_EQ(slidingHand(), nullptr);
    EXPECT_NE(tappingHand(), nullptr) << "on the piano";
    offer(foodOf(guest(0).wish()), mouthOf(0));
    EXPECT_EQ(tappingHand(), nullptr) << "a touch takes the hands away";
    app_->step(frames(0.6));
    wish(2, true);
    // Guest 2 has not been served itself, yet serving guest 0 is enough to end the hints for all.
    EXPECT_EQ(slidingHand(), nullptr);
    EXPECT_EQ(tappingHand(), nullptr);
}

TEST_F(Party, FoodNotWishedForEndsInAShrugAndTheNextWishTenSecondsLater) {
    openParty();
    offer(assets::kPartyJuiceNode, mouthOf(1)); // no bubble on show
    EXPECT_FALSE(guest(1).isSatisfied());
    app_->step(frames(0.5));
    EXPECT_EQ(movement(1), party::kDrinks);
    int waited = 0;
    while (movement(1) == party::kDrinks && waited++ < frames(3)) app_->step();
    EXPECT_EQ(movement(1), party::kNotWished);
    EXPECT_TRUE(guest(1).guest()->isVisible());
    // The ten seconds run from the shrug. Two frames short of them there is no bubble, and two
    // frames later it shows.
    app_->step(frames(10) - 2);
    EXPECT_FALSE(guest(1).isBubbleShown());
    app_->step(2);
    EXPECT_TRUE(guest(1).isBubbleShown());
}

TEST_F(Party, AReactingGuestTakesNoFood) {
    openParty();
    offer(assets::kPartyCakeNode, mouthOf(2));
    app_->step(frames(0.6));
    ASSERT_TRUE(guest(2).isReacting());
    offer(assets::kPartyCookiesNode, mouthOf(2));
    // The refused cookies are not counted as used, so the count stays at three.
    EXPECT_EQ(Counts::_quqiCount, 3);
    EXPECT_TRUE(guest(2).isReacting());
    app_->step(frames(0.4));
    EXPECT_TRUE(bar(assets::kPartyCookiesNode)->isVisible()); // glided back
}

TEST_F(Party, AWishForMusicIsMetOnlyByThePiano) {
    openParty();
    wish(0, false);
    offer(assets::kPartyCakeNode, mouthOf(0));
    // The cake is still taken, but it does not meet a wish for music: three seconds later the
    // guest has not given way to its pet.
    EXPECT_FALSE(guest(0).isSatisfied());
    app_->step(frames(3));
    EXPECT_TRUE(guest(0).guest()->isVisible());
    // Shows the music wish again, now that the cake has come in between.
    wish(0, false);
    tap(middleOf(bar(assets::kPartyPianoNode)));
    // The guest gives way right after the tap, with no eating movement first as there is with
    // food.
    EXPECT_FALSE(guest(0).guest()->isVisible());
    EXPECT_EQ(smokes(), 1);
    app_->step(frames(0.2));
    EXPECT_TRUE(guest(0).pet()->isVisible());
}

TEST_F(Party, ACountOfOneShowsTheEmptyPlaceAtOnce) {
    // Set before the room opens, so that the bar is built with a single cake left.
    Counts::_dangaoCount = 1;
    openParty();
    offer(assets::kPartyCakeNode, mouthOf(0));
    EXPECT_EQ(Counts::_dangaoCount, 0);
    // The bar swaps the cake for its empty place on release, without waiting for the guest to
    // finish eating.
    EXPECT_FALSE(bar(assets::kPartyCakeNode)->isVisible());
    EXPECT_TRUE(bar(assets::kPartyCakeGhostNode)->isVisible());
    auto* digit = dynamic_cast<Sprite*>(room_->categoryBar()->childByTag(854)->childByName(assets::kPartyCounterDigitNode));
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->pictureName(), assets::kPartyDigits[0]);
    app_->step(frames(0.6));
    // Even after the time in which a food would glide back, the last cake must not reappear.
    EXPECT_FALSE(bar(assets::kPartyCakeNode)->isVisible());
}

TEST_F(Party, CountsAboveNineShowNine) {
    Counts::_guozhCount = 12;
    openParty();
    auto* digit = dynamic_cast<Sprite*>(room_->categoryBar()->childByTag(857)->childByName(assets::kPartyCounterDigitNode));
    ASSERT_NE(digit, nullptr);
    // The counter has one digit picture from 0 to 9, so a count of 12 is capped for display.
    EXPECT_EQ(digit->pictureName(), assets::kPartyDigits[9]);
}

TEST_F(Party, TheTeaCupStaysHiddenOnceServedAndThePotStaysWhileTeaIsLeft) {
    openParty();
    offer(assets::kPartyTeapotNode, mouthOf(1));
    app_->step(frames(1));
    // One of three is used, so the pot stays for the two teas left and only its cup is hidden.
    EXPECT_EQ(Counts::_chayeCount, 2);
    EXPECT_TRUE(bar(assets::kPartyTeapotNode)->isVisible());
    EXPECT_FALSE(bar(assets::kPartyTeapotNode)->childByName(assets::kPartyTeaCupNode)->isVisible());
    EXPECT_TRUE(room_->tableLayout()->childByName(assets::kPartyTeaTarget)->isVisible());
    // The served tea stands on the table for a while: it shows 1 s after serving and is gone by
    // 4.6 s.
    app_->step(frames(3.6));
    EXPECT_FALSE(room_->tableLayout()->childByName(assets::kPartyTeaTarget)->isVisible());
}

TEST_F(Party, ThePianoIsBusyForThreeSecondsAndTheMusicWaitsForItsTune) {
    openParty();
    // Drops the calls made while the room opened, so that the next check holds only what the tap
    // caused.
    audio_->takeCalls();
    tap(middleOf(bar(assets::kPartyPianoNode)));
    EXPECT_EQ(soundCalls(), (std::vector<std::string>{assets::kPianoEffect, "pause"}));
    EXPECT_TRUE(Room_Arranging::isPauseMusic);
    EXPECT_TRUE(room_->isPianoBusy());
    app_->step(frames(1));
    tap(middleOf(bar(assets::kPartyPianoNode))); // busy: nothing
    EXPECT_TRUE(soundCalls().empty());
    // Stops just short of the three seconds after which the piano can be played again.
    app_->step(frames(2) - 3);
    EXPECT_TRUE(room_->isPianoBusy());
    app_->step(2);
    EXPECT_FALSE(room_->isPianoBusy());
    // Two times run from the same tap: the piano is free after 3 s, but the music resumes only
    // after 4.68 s. This stops just before the second.
    app_->step(frames(4.68) - frames(3) - 2);
    EXPECT_TRUE(Room_Arranging::isPauseMusic);
    EXPECT_TRUE(soundCalls().empty());
    app_->step(2);
    EXPECT_FALSE(Room_Arranging::isPauseMusic);
    EXPECT_EQ(soundCalls(), (std::vector<std::string>{"resume"}));
}

TEST_F(Party, AnEmptyPlaceOpensTheFoodRanOutDialogEveryTime) {
    // With none left at opening, the empty place is there to be tapped from the start.
    Counts::_bingjilingCount = 0;
    openParty();
    tap(middleOf(bar(assets::kPartyIceCreamGhostNode)));
    auto* dialog = dynamic_cast<Room_Alert*>(room_->childByTag(Room_Alert::kDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Room_Alert::alertIndex, 1);
    EXPECT_NE(Room_Arranging::layerColor, nullptr);
    dialog->removeFromParent();
    Room_Arranging::layerColor->removeFromParent();
    // The layer's pointer is static and would outlive the removed layer, so it is cleared before
    // the dialog is opened a second time.
    Room_Arranging::layerColor = nullptr;
    tap(middleOf(bar(assets::kPartyIceCreamGhostNode)));
    EXPECT_NE(room_->childByTag(Room_Alert::kDialogTag), nullptr);
}

} // namespace
