// The get-free badges of the tablecloth, chair and tree lists: shown only
// while a rewarded video is ready, removed by a tap, unlocking for the run.

#include "ArrangingRoom.h"
#include "engine/bridge/HostBridge.h"
#include "toolkit/ADManager.h"

using namespace engine;

namespace {

// Opens the arranging room with its guide finished, taps the tablecloth to bring up its list, and
// reads which entries carry a badge before and after drops, taps and ad notifications. Setting the
// reward state before openTablecloths() tests badges made along with the list; setting it
// afterwards tests badges added to a list already showing. Host calls gather in the shared bridge,
// so a test empties it just before the action whose video requests it counts.
class RewardBadges : public support::ArrangingRoom {
protected:
    void SetUp() override {
        ArrangingRoom::SetUp();
        HostBridge::shared().defineVoidMethod(kHostActivityClass, "showCBRewardJNI", [] {});
        ASSERT_NE(open(HOUSE_ARRANGING), nullptr);
        placeAll();
        finishGuide();
    }
    // Opens the rack of the tablecloths by a tap on the cloth.
    void openTablecloths() {
        Node* cloth = decoration("zhuobu", 563);
        tap(cloth->convertToWorldSpace({cloth->contentSize().width * 0.5f, cloth->contentSize().height * 0.3f}));
        app_->step(frames(1.2));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(GameDropMediator::_curListType, 8);
    }
    // List positions (0-based) whose entry carries a get-free badge.
    std::vector<int> badged() {
        std::vector<int> at;
        const auto& entries = room_->rackList()->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries are visited in order, so the positions come out ascending and a test can
            // compare the whole vector.
            if (entries[i]->childByTag(ListIconMediator::kRewardBadgeTag)) at.push_back(static_cast<int>(i));
        }
        return at;
    }
    void tapEntry(int position) {
        const auto& e = room_->rackList()->entries()[static_cast<std::size_t>(position)];
        // The cell has to be in view before the picture's position is read, as the tap goes to
        // that point. `position` must be a valid index; nothing checks it.
        showCell(room_->rackList(), static_cast<std::size_t>(position));
        tap(e->picture()->worldPosition());
        app_->step();
    }
    int rewardVideosAsked() {
        int n = 0;
        for (const auto& call : HostBridge::shared().takeCalls()) n += call == "showCBRewardJNI";
        return n;
    }
};

TEST_F(RewardBadges, NoVideoReadyLocksNothing) {
    openTablecloths();
    EXPECT_TRUE(badged().empty());
}

TEST_F(RewardBadges, AReadyVideoBadgesEntriesTwoFourAndSixWhichCannotBeDragged) {
    ADManager::_isRewardCacheDone = true;
    openTablecloths();
    EXPECT_EQ(badged(), (std::vector<int>{1, 3, 5}));
    // Kept so that the check after the drop shows no change, whichever state the cloth started in.
    const auto shownBefore = decoration("zhuobu", 563)->isVisible();
    dropVariant(2, decoration("zhuobu", 563));
    EXPECT_EQ(decoration("zhuobu", 563)->isVisible(), shownBefore);
    EXPECT_FALSE(decoration("zhuobu", 564)->isVisible());
}

TEST_F(RewardBadges, ANotificationWhileTheListShowsAddsTheMissingBadges) {
    openTablecloths();
    HostBridge::shared().takeCalls();
    ADManager::cacheRewardDone(true, 1);
    EXPECT_EQ(badged(), (std::vector<int>{1, 3, 5}));
    ADManager::cacheRewardDone(true, 1); // the first badged entry ends the refresh
    // badged() would report a doubled badge only once; the size of the list shows that the second
    // notification added none.
    EXPECT_EQ(GameData::getInstance()->listBadges.size(), 3u);
}

// `rewardCount` goes to cacheRewardDone(); `badgesLeft` holds the 0-based positions still badged
// after position 3 is tapped.
struct TapCase {
    const char* name;
    int rewardCount;
    std::vector<int> badgesLeft;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TappingABadge : public RewardBadges, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TappingABadge, UnlocksItsDecorationForTheRunAndAsksForTheVideo) {
    ADManager::cacheRewardDone(true, GetParam().rewardCount);
    openTablecloths();
    HostBridge::shared().takeCalls();
    tapEntry(3);
    EXPECT_EQ(badged(), GetParam().badgesLeft);
    EXPECT_EQ(rewardVideosAsked(), 1);
    EXPECT_TRUE(GameData::getInstance()->tableclothUnlocked[3]);
    // Unlocked for the rest of the run: a later list of the room does not badge it.
    ASSERT_NE(open(HOUSE_ARRANGING), nullptr);
    placeAll();
    finishGuide();
    openTablecloths();
    // Both cases end here alike: with a count of 1 the tap cleared positions 1 and 5 too, but it
    // unlocked only 3, so a new list badges them again.
    EXPECT_EQ(badged(), (std::vector<int>{1, 5}));
}

INSTANTIATE_TEST_SUITE_P(Counts, TappingABadge,
                         ::testing::Values(TapCase{"OneRemovesEveryBadge", 1, {}},
                                           TapCase{"TwoRemovesOnlyThatBadge", 2, {1, 5}}),
                         [](const ::testing::TestParamInfo<TapCase>& c) { return std::string(c.param.name); });

TEST_F(RewardBadges, AVideoNoLongerReadyLeavesTheBadgesItShowed) {
    ADManager::cacheRewardDone(true, 1);
    openTablecloths();
    // Withdrawing the video after the list is built must not strip its badges, and a tap on one
    // still unlocks and asks.
    ADManager::cacheRewardDone(false, 1);
    EXPECT_EQ(badged(), (std::vector<int>{1, 3, 5}));
    HostBridge::shared().takeCalls();
    tapEntry(1);
    EXPECT_TRUE(GameData::getInstance()->tableclothUnlocked[1]);
    EXPECT_EQ(rewardVideosAsked(), 1);
}

} // namespace
