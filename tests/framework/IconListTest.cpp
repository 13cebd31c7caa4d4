// The scrolling icon list: cell sizes, the drag-out gesture against
// scrolling, taps, the slides, badges, and entries telling their room.

#include <string>
#include <vector>

#include "../support/GameStage.h"
#include "assets/arranging/names.h"
#include "framework/GameData.h"
#include "framework/GameListIconMediator.h"
#include "framework/ListMediator.h"

using namespace engine;

namespace {

// A room that records what its list entries tell it.
class Owner : public Node, public ListIconOwner {
public:
    static Owner* create() { return autoreleased(new Owner()); }
    // This call carries no entry number, so the picture's name is recorded; the other three record
    // the number.
    void onBeginTouch(Sprite* picture, Touch*) override { calls.push_back("begin " + picture->name()); }
    void onMoveTouch(Touch*, Sprite*, int num) override { calls.push_back("move " + std::to_string(num)); }
    void onEndTouch(Touch*, Sprite*, int num) override { calls.push_back("end " + std::to_string(num)); }
    void onListClick(Sprite*, int num) override { calls.push_back("click " + std::to_string(num)); }
    std::vector<std::string> calls;
};

constexpr Vec2 kStripAt{100, 100};

class IconList : public support::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        pictures({{"a.png", 100, 80}, {"narrow.png", 20, 40}, {"tall.png", 60, 150}, {"getfree.png", 30, 30},
                  {"dui.png", 20, 20}, {"star.png", 10, 10}});
        owner_ = Owner::create();
        scene_->addChild(owner_);
    }
    void TearDown() override {
        // The badge list belongs to the one shared GameData, so badges made by a test would stay
        // in it and upset the count in the next.
        GameData::getInstance()->listBadges.clear();
        GameStage::TearDown();
    }

    // A strip of `count` entries of "a.png" (130 x 130 icons), 400 long.
    ListMediator* strip(bool vertical, int count = 8) {
        std::vector<ListIconMediator*> entries;
        for (int i = 0; i < count; ++i) {
            GameListIconMediator* icon = GameListIconMediator::initSprite(i, "a.png", "", "");
            // The entry sends its begin, move, end and click calls to this node, which is how the
            // owner's record fills.
            icon->setparentNode(owner_);
            entries.push_back(icon);
        }
        ListMediator* list = ListMediator::create();
        // Eight entries of 130 make 1040 points in a view of 400, so the default strip has room to
        // scroll. The other side of the view, 140, is the size of a cell across the strip.
        list->setListView(entries, vertical, vertical ? Size{140, 400} : Size{400, 140}, true);
        list->setPosition(kStripAt);
        scene_->addChild(list);
        app_->step();
        return list;
    }

    // The finger goes down at `from` and through each offset from it, then lifts.
    void finger(Vec2 from, const std::vector<Vec2>& path) {
        app_->touchDown(from);
        app_->step();
        Vec2 at = from;
        // An offset counts from the first point, not from the one before it: {0, 30} followed by
        // {0, 20} moves back by 10.
        for (Vec2 d : path) {
            at = from + d;
            app_->touchMove(at);
            app_->step();
        }
        app_->touchUp(at);
        app_->step();
    }

    Owner* owner_ = nullptr;
};

TEST_F(IconList, CellsAreAsLongAsTheirEntryAndAtLeastOneHundred) {
    std::vector<ListIconMediator*> entries;
    for (const char* picture : {"narrow.png", "a.png", "tall.png"}) {
        entries.push_back(GameListIconMediator::initSprite(0, picture, "", ""));
    }
    ListMediator* across = ListMediator::create();
    across->setListView(entries, false, {500, 140}, true);
    EXPECT_EQ(across->getIconSize(0), (Size{100, 140})); // 20 / 2 + 80 = 90 wide
    // 100 / 2 + 80 = 130, which is above the least length of 100 and is kept. The height is simply
    // that of the view.
    EXPECT_EQ(across->getIconSize(1), (Size{130, 140}));
    ListMediator* down = ListMediator::create();
    down->setListView(entries, true, {140, 500}, true);
    EXPECT_EQ(down->getIconSize(0), (Size{140, 100})); // 40 + 50 = 90 tall
    // In a vertical list the picture's height counts in full, not halved as the width is: 150 + 50
    // = 200.
    EXPECT_EQ(down->getIconSize(2), (Size{140, 200}));
}

// One gesture and its expected result. The two flags are separate because a short move may do
// neither, as in the cases that stop at 10 points across.
struct FingerPath {
    const char* name;
    bool vertical;
    std::vector<Vec2> moves; // offsets from the touch-down on entry 1
    bool pulledOut;
    bool scrolled;
};

void PrintTo(const FingerPath& p, std::ostream* os) { *os << p.name; }

class IconListFingerPaths : public IconList, public ::testing::WithParamInterface<FingerPath> {};

TEST_P(IconListFingerPaths, PullAnEntryOutOrScrollTheStrip) {
    const FingerPath& p = GetParam();
    ListMediator* list = strip(p.vertical);
    // Entry 1: the second cell from the left, or from the top.
    const Vec2 down = p.vertical ? kStripAt + Vec2{70, 400 - 130 - 65} : kStripAt + Vec2{130 + 65, 70};
    const Vec2 before = list->tableView()->contentOffset();
    app_->touchDown(down);
    app_->step();
    Vec2 at = down;
    for (Vec2 d : p.moves) {
        at = down + d;
        app_->touchMove(at);
        app_->step();
    }
    // Checked while the finger is still down, because this is about the state during the gesture
    // and the lift ends it.
    EXPECT_EQ(list->tableView()->isPullingOut(), p.pulledOut);
    EXPECT_EQ(!(list->tableView()->contentOffset() == before), p.scrolled);
    // Drops what the moves reported, so the first call left is the one made by the lift.
    owner_->calls.clear();
    app_->touchUp(at);
    app_->step();
    if (p.pulledOut) {
        EXPECT_EQ(owner_->calls.front(), "end 1");
    } else {
        // A press that neither pulled nor scrolled may still report a click, so just the end of a
        // pull is ruled out here.
        EXPECT_TRUE(owner_->calls.empty() || owner_->calls.front() != "end 1");
    }
}

// An entry comes out when the finger is more than 10 whole points across the strip and less than
// 50 along it. So {49, 11} pulls and {50, 11} scrolls, while 10.9 is cut to 10 and does nothing.
// In a vertical strip the axes swap: {-11, 0} pulls, and {40, 50} does not because it is 50 along.
INSTANTIATE_TEST_SUITE_P(
    Paths, IconListFingerPaths,
    ::testing::Values(
        FingerPath{"UpOutOfAHorizontalStrip", false, {{0, 5}, {0, 20}, {0, 60}}, true, false},
        FingerPath{"SlantingOutWithin49Sideways", false, {{49, 11}}, true, false},
        FingerPath{"FiftySidewaysScrolls", false, {{50, 11}}, false, true},
        FingerPath{"TenAcrossIsNotEnough", false, {{0, 10}}, false, false},
        FingerPath{"AcrossIsCutToWholePoints", false, {{0, 10.9f}}, false, false},
        FingerPath{"AlongTheStripScrolls", false, {{-30, 0}, {-60, 2}, {-90, 30}}, false, true},
        FingerPath{"SidewaysOutOfAVerticalStrip", true, {{-11, 0}, {-80, 5}}, true, false},
        FingerPath{"UpAVerticalStripScrolls", true, {{0, 30}, {5, 60}}, false, true},
        FingerPath{"FiftyAlongAVerticalStripScrolls", true, {{0, 50}, {40, 50}}, false, true}),
    [](const ::testing::TestParamInfo<FingerPath>& p) { return std::string(p.param.name); });

TEST_F(IconList, APulledEntryTellsItsRoomEveryMoveAndTheLiftThenStaysStill) {
    ListMediator* list = strip(false);
    // Entry 1 runs from 130 to 260 along the strip, so 195 is its middle; 70 is the middle of the
    // 140 across.
    const Vec2 down = kStripAt + Vec2{195, 70};
    const Vec2 offset = list->tableView()->contentOffset();
    // The first move pulls the entry out and is reported as the beginning, not as a move as well.
    // The later ones go 200 and 300 along the strip but no longer scroll it. The lift at (-5, 420)
    // is outside the strip, so no click follows.
    finger(down, {{0, 15}, {-200, 200}, {-300, 250}});
    EXPECT_EQ(owner_->calls, (std::vector<std::string>{"begin a.png", "move 1", "move 1", "end 1"}));
    EXPECT_EQ(list->tableView()->contentOffset(), offset);
}

TEST_F(IconList, LiftingAPulledEntryOverTheStripAlsoTapsIt) {
    strip(false);
    const Vec2 down = kStripAt + Vec2{195, 70};
    // The finger comes back to 20 above its start, window y 190, and the strip reaches up to 240.
    // The lift is therefore still on entry 1 and the click comes after the end.
    finger(down, {{0, 30}, {0, 20}});
    EXPECT_EQ(owner_->calls, (std::vector<std::string>{"begin a.png", "move 1", "end 1", "click 1"}));
}

TEST_F(IconList, ATapReachesTheEntryOnlyWhileItsRoomIsOnTheStage) {
    strip(false);
    tap(kStripAt + Vec2{195, 70});
    EXPECT_EQ(owner_->calls, (std::vector<std::string>{"click 1"}));
    // Held by the test while it is off the stage, so that leaving its parent cannot free a node
    // that the entries and the checks below still use.
    owner_->retain();
    owner_->removeFromParent();
    tap(kStripAt + Vec2{195, 70});
    // The count stays at one: the second tap added nothing to the record.
    EXPECT_EQ(owner_->calls.size(), 1u);
    owner_->release();
}

TEST_F(IconList, SlidesRunBetweenTheEnds) {
    ListMediator* list = strip(false);
    // In a horizontal list the maximum offset shows the first entry and the minimum the last, so
    // "last" is the smaller x.
    const Vec2 first = list->getListMaxContentOffset(), last = list->getListMinContentOffset();
    ASSERT_LT(last.x, first.x);
    list->runSlideEnd({0, 0});
    EXPECT_EQ(list->tableView()->contentOffset(), last); // at once
    list->runStartSlideEnd();
    app_->step(frames(0.25));
    EXPECT_GT(list->tableView()->contentOffset().x, last.x);
    EXPECT_LT(list->tableView()->contentOffset().x, first.x);
    // The two waits cover the half second of the slide, and one frame more lets it land exactly on
    // the end.
    app_->step(frames(0.25) + 1);
    EXPECT_EQ(list->tableView()->contentOffset(), first);
    list->runEndSlideStart();
    app_->step(frames(0.5) + 1);
    EXPECT_EQ(list->tableView()->contentOffset(), last);
}

TEST_F(IconList, BadgesJoinTheBadgeListAndTheGetFreeBadgeSitsOnThePicture) {
    // The third argument names the badge picture. Both badges join the shared list in the order
    // the icons are made, but only "getfree.png" gets the reward tag and the place on the picture.
    GameListIconMediator* free = GameListIconMediator::initSprite(0, "a.png", "getfree.png", "");
    GameListIconMediator* starred = GameListIconMediator::initSprite(1, "a.png", "star.png", "");
    Node* badge = free->childByTag(ListIconMediator::kRewardBadgeTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->position(), free->picture()->position());
    // The badge shares the picture's position, so it needs the higher order to be drawn over it.
    EXPECT_GT(badge->localZOrder(), free->picture()->localZOrder());
    EXPECT_EQ(starred->childByTag(ListIconMediator::kRewardBadgeTag), nullptr);
    const auto& badges = GameData::getInstance()->listBadges;
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0].get(), badge);
    EXPECT_EQ(badges[1]->position(), (Vec2{65, 65})); // the icon's centre
    starred->addClickIcon();
    EXPECT_NE(starred->childByTag(ListIconMediator::kTickTag), nullptr);
    starred->noClickIcon();
    EXPECT_EQ(starred->childByTag(ListIconMediator::kTickTag), nullptr);
}

TEST_F(IconList, CutleryStripPicturesLeanAndOverlaysSitOnThePicture) {
    // Must come before the icon is made from this picture, which is not among those of the setup.
    pictures({{assets::kPartyForkStrip, 40, 40}});
    GameListIconMediator* fork = GameListIconMediator::initSprite(0, assets::kPartyForkStrip, "", "star.png");
    // The lean depends on which picture is used: the cutlery strip is turned by 30, while "a.png"
    // at the end of the test stays at 0.
    EXPECT_EQ(fork->picture()->rotation(), 30);
    EXPECT_EQ(fork->picture()->name(), assets::kPartyForkStrip);
    // The overlay is a child of the picture, not of the icon, so it turns with the picture. Its
    // position is in the picture's own space, where (20, 20) is the middle of 40 by 40.
    Node* overlay = fork->picture()->childByTag(99);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->position(), (Vec2{20, 20}));
    EXPECT_EQ(GameListIconMediator::initSprite(0, "a.png", "", "")->picture()->rotation(), 0);
}

} // namespace
