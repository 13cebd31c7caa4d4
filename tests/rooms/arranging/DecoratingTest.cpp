// Decorating the party room: placing the categories, the guided first
// change, opening the rack for a tapped group, replacing decorations, and
// the decoration the party shows afterwards.

#include <algorithm>

#include "../../support/DrawnOverlap.h"
#include "ArrangingRoom.h"
#include "engine/base/Log.h"
#include "shell/StartScene.h"
#include "toolkit/GameOther.h"

using namespace engine;

namespace {

// Each test starts in a freshly opened arranging room with nothing placed. The frames stepped
// after a touch give slides, glides and rebuilds time to end before anything is checked.
class Decorating : public support::ArrangingRoom {
protected:
    // A failed assertion here makes gtest skip the test body, so the tests can use room_ without
    // checking it.
    void SetUp() override {
        ArrangingRoom::SetUp();
        ASSERT_NE(open(HOUSE_ARRANGING), nullptr);
    }
    // Which of a group's decorations are shown, by tag.
    std::vector<int> shown(const char* groupName) {
        // The tags come in the order the group holds its children, unsorted, so the expected lists
        // must be written in that order too.
        std::vector<int> tags;
        for (Node* c : group(groupName)->children()) {
            if (c->isVisible()) tags.push_back(c->tag());
        }
        return tags;
    }
};

TEST_F(Decorating, EnteringMarksTheRoomSetUpAndOffersElevenCategories) {
    EXPECT_TRUE(StartScene::isInArray);
    ASSERT_NE(room_->stripList(), nullptr);
    EXPECT_EQ(room_->stripList()->entries().size(), 11u);
    EXPECT_FALSE(room_->rack()->isVisible());
}

// The parameter is an index into decorationGroups(), not a list type or a category index.
class PlacingACategory : public Decorating, public ::testing::WithParamInterface<int> {};

TEST_P(PlacingACategory, ShowsItsDefaultsOnlyAndLeavesTheStrip) {
    const DecorationGroup& g = decorationGroups()[static_cast<std::size_t>(GetParam())];
    // The last spot is used here and placeAll uses the first, so between them both ends of each
    // spot list are tried.
    placeCategory(g, g.spots.back()); // any of its spots will do
    std::vector<int> expected = g.bases;
    // Equality with the bases also proves that the pale spots, visible until now, are hidden by
    // the placement.
    EXPECT_EQ(shown(g.name), expected);
    for (int base : g.bases) {
        for (Node* part : room_->groupNode(g)->childByTag(base)->children()) EXPECT_TRUE(part->isVisible());
    }
    EXPECT_EQ(room_->placedCategories(), (std::vector<int>{g.categoryIndex}));
    ASSERT_NE(room_->stripList(), nullptr);
    EXPECT_EQ(room_->stripList()->entries().size(), 10u);
    EXPECT_EQ(entry(room_->stripList(), g.stripPicture), nullptr);
}

// Range leaves out its end, so this runs indices 0 to 10, one for each of the eleven categories.
INSTANTIATE_TEST_SUITE_P(EveryGroup, PlacingACategory, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::string(decorationGroups()[static_cast<std::size_t>(p.param)].name);
                         });

TEST_F(Decorating, ACategoryDroppedAwayFromItsSpotsGlidesBackAndStays) {
    const DecorationGroup& chairs = *groupOfListType(9);
    // The point lies far from every chair spot; the 0.4 s afterwards let the picture glide home
    // before the strip is looked at.
    dragOut(entry(room_->stripList(), chairs.stripPicture), {980, 700}, false);
    app_->step(frames(0.4));
    EXPECT_TRUE(room_->placedCategories().empty());
    GameListIconMediator* icon = entry(room_->stripList(), chairs.stripPicture);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->picture()->isVisible());
    EXPECT_EQ(room_->dropIcon(), nullptr);
    EXPECT_EQ(shown("yizi"), (std::vector<int>{545, 552, 559})); // the spots only
}

// A child sees where a category goes: its own pale places glow and breathe
// while it is carried, the other kinds' stay still, and all rest once it is let go.
TEST_F(Decorating, TheCarriedCategorysPlacesPulseUntilItIsLetGo) {
    const DecorationGroup& chairs = *groupOfListType(9);
    const DecorationGroup& cups = *groupOfListType(5);
    auto spots = [&](const DecorationGroup& g) {
        std::vector<Node*> nodes;
        for (int tag : g.spots) nodes.push_back(room_->groupNode(g)->childByTag(tag));
        return nodes;
    };
    GameListIconMediator* chair = entry(room_->stripList(), chairs.stripPicture);
    ASSERT_NE(chair, nullptr);
    // The finger is moved by hand because dragOut also lets go, and the spots have to be looked at
    // while the category is still carried.
    const Vec2 from = chair->picture()->worldPosition();
    app_->touchDown(from);
    app_->step();
    app_->touchMove(from + Vec2{0, 30});
    app_->step(frames(0.3));
    const Color3 white{255, 255, 255};
    for (Node* spot : spots(chairs)) {
        // Looked at 0.3 s into the carry: a tint other than white and a scale above 1 show that
        // the pulse is running.
        EXPECT_FALSE(spot->color() == white) << spot->tag();
        EXPECT_GT(spot->scaleX(), 1) << spot->tag();
    }
    for (Node* spot : spots(cups)) EXPECT_TRUE(spot->color() == white) << spot->tag();
    app_->touchMove({980, 700});
    app_->step();
    app_->touchUp({980, 700});
    app_->step(frames(1));
    for (Node* spot : spots(chairs)) {
        EXPECT_TRUE(spot->color() == white) << spot->tag();
        // Exact equality is meant: letting go must put the scale back to 1, not stop the pulse
        // wherever it happens to be.
        EXPECT_EQ(spot->scaleX(), 1) << spot->tag();
        EXPECT_TRUE(spot->isVisible()) << "still free";
    }
}

// A category pulled out right after the last placement reaches the room,
// however the finger goes: the strip is rebuilt only once it lifts.
struct QuickPull {
    // One finger movement: where the first category is placed, and how the second is pulled
    // straight afterwards. The lists are list types, as groupOfListType takes them, and the spots
    // are node tags.
    const char* name;
    int firstList, firstSpot;   // placed first
    int secondList, secondSpot; // then pulled at once
    double rest;                // seconds the finger rests on the entry before it pulls
    int moves;                  // one a frame, after the four out of the strip
};

// gtest finds this by argument lookup and prints the name in a failure; without it the struct
// would show as raw bytes.
void PrintTo(const QuickPull& q, std::ostream* os) { *os << q.name; }

class PullingRightAfterAPlacement : public Decorating, public ::testing::WithParamInterface<QuickPull> {};

TEST_P(PullingRightAfterAPlacement, PlacesTheSecondCategoryToo) {
    const QuickPull& q = GetParam();
    const DecorationGroup& first = *groupOfListType(q.firstList);
    const DecorationGroup& second = *groupOfListType(q.secondList);
    // placeCategory would step another 0.3 s after the drop; dragOut alone leaves the strip's
    // rebuild still to come when the second finger goes down.
    dragOut(entry(room_->stripList(), first.stripPicture), middleOf(room_->groupNode(first)->childByTag(q.firstSpot)), false);
    GameListIconMediator* icon = entry(room_->stripList(), second.stripPicture);
    ASSERT_NE(icon, nullptr);
    const Vec2 from = icon->picture()->worldPosition(), to = middleOf(room_->groupNode(second)->childByTag(q.secondSpot));
    const Vec2 out{0, 40};
    app_->touchDown(from);
    // A finger that does not rest still gets one frame, so that the touch is handled before the
    // first move.
    app_->step(q.rest > 0 ? frames(q.rest) : 1);
    for (int i = 1; i <= 4 + q.moves; ++i) {
        // Four moves of 10 each lift the entry 40 straight up, out of the strip; the rest go in
        // equal parts to the spot. With moves = 8, i = 5 is an eighth of that way and i = 12 lands
        // exactly on it.
        app_->touchMove(i <= 4 ? from + out * (i / 4.0f) : from + out + (to - from - out) * (static_cast<float>(i - 4) / q.moves));
        app_->step();
    }
    app_->touchUp(to);
    app_->step(frames(0.5));
    // The order counts: categories are listed as they were placed.
    EXPECT_EQ(room_->placedCategories(), (std::vector<int>{first.categoryIndex, second.categoryIndex}));
    EXPECT_EQ(room_->dropIcon(), nullptr);
    ASSERT_NE(room_->stripList(), nullptr);
    EXPECT_EQ(room_->stripList()->entries().size(), 9u);
    EXPECT_EQ(entry(room_->stripList(), second.stripPicture), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, PullingRightAfterAPlacement,
    ::testing::Values(QuickPull{"held_out_of_the_strip_when_the_rebuild_falls_due", 5, 664, 3, 598, 0, 32},
                      QuickPull{"resting_on_the_strip_when_the_rebuild_falls_due", 2, 576, 7, 684, 0.4, 8}),
    [](const ::testing::TestParamInfo<QuickPull>& p) { return std::string(p.param.name); });

TEST_F(Decorating, TheEleventhPlacementEndsTheStripAndStartsTheGuide) {
    // Both heights are read before anything is placed, because the last placement moves the bar
    // and the table.
    const float barY = room_->categoryBar()->position().y, roomY = room_->tableLayout()->position().y;
    placeAll();
    EXPECT_EQ(room_->placedCategories().size(), 11u);
    EXPECT_FLOAT_EQ(room_->categoryBar()->position().y, barY - room_->categoryBar()->contentSize().height);
    // The 123 is measured in the table's own units, so the shift on the parent is scaled by the
    // table's scale.
    EXPECT_FLOAT_EQ(room_->tableLayout()->position().y, roomY - 123 * room_->tableLayout()->scaleY());
    EXPECT_NE(room_->tableLayout()->childByTag(Room_Arranging::kDarkCoverTag), nullptr);
    EXPECT_TRUE(room_->isGuideActive());
    // Looked up afresh on each call, since the hand comes and goes during the test.
    auto tappingHand = [&] { return room_->childByTag(GameOther::kTapHandUpTag); };
    EXPECT_NE(tappingHand(), nullptr) << "a hand taps on the cup once the room has settled";
    // Anything but the coffee cup 665 is swallowed, and the hand shows it again.
    app_->step(frames(3));
    // The first hand must be gone by now, or the next check could not tell a new hand from the old
    // one.
    ASSERT_EQ(tappingHand(), nullptr);
    tap(topOf(decoration("yizi", 546)));
    EXPECT_NE(tappingHand(), nullptr);
    // Longer than the 1.2 s a real opening is given below, so a rack opened by the swallowed tap
    // would be seen.
    app_->step(frames(1.5));
    EXPECT_FALSE(room_->rack()->isVisible());
    tap(middleOf(decoration("cafeibei", 665)));
    EXPECT_EQ(tappingHand(), nullptr);
    app_->step(frames(1.2));
    EXPECT_TRUE(room_->isRackIn());
    EXPECT_EQ(GameDropMediator::_curListType, 5);
    ASSERT_NE(room_->rackList(), nullptr);
    EXPECT_EQ(room_->rackList()->entries().size(), 6u);
}

TEST_F(Decorating, TheFirstVariantOnACupEndsTheGuide) {
    placeAll();
    finishGuide();
    EXPECT_FALSE(room_->isGuideActive());
    EXPECT_EQ(room_->tableLayout()->childByTag(Room_Arranging::kDarkCoverTag), nullptr);
    // Variant 2 of the middle cup: 665 + ("kafeibei2_buzhi" - 658).
    EXPECT_EQ(shown("cafeibei"), (std::vector<int>{658, 666, 672}));
}

// One group whose decoration is tapped, with the list type and the number of variants the rack
// must then show.
struct RackCase {
    const char* group;
    int tapped;                 // the decoration touched to open the rack
    float height;               // where on it the finger lands, as a fraction of its height
    int listType;
    std::size_t entries;
};

void PrintTo(const RackCase& c, std::ostream* os) { *os << c.group; }

class OpeningTheRack : public Decorating, public ::testing::WithParamInterface<RackCase> {};

TEST_P(OpeningTheRack, ShowsTheTappedGroupsVariants) {
    placeAll();
    finishGuide();
    // The guide leaves the rack open on the cups. It is closed first, so that the rack seen later
    // was opened by this tap.
    tap(middleOf(room_->rack()->childByName("chahao")));
    app_->step(frames(1.2));
    ASSERT_FALSE(room_->rack()->isVisible());
    Node* touched = decoration(GetParam().group, GetParam().tapped);
    // The tagged tree node holds its pictures as children, so the touch is measured on the first
    // of them.
    if (std::string(GetParam().group) == "shu") touched = touched->children().front();
    tap(touched->convertToWorldSpace({touched->contentSize().width * 0.5f, touched->contentSize().height * GetParam().height}));
    app_->step(frames(1.2));
    EXPECT_TRUE(room_->isRackIn());
    EXPECT_EQ(GameDropMediator::_curListType, GetParam().listType);
    ASSERT_NE(room_->rackList(), nullptr);
    EXPECT_EQ(room_->rackList()->entries().size(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Groups, OpeningTheRack,
                         ::testing::Values(RackCase{"yizi", 553, 0.75f, 9, 6}, RackCase{"gaojiaobei", 685, 0.6f, 7, 4},
                                           RackCase{"zhuobu", 563, 0.3f, 8, 6}, RackCase{"shu", 487, 0.7f, 10, 6},
                                           RackCase{"hua", 531, 0.5f, 1, 6}),
                         [](const ::testing::TestParamInfo<RackCase>& c) { return std::string(c.param.group); });

// A touch where a decoration is drawn opens its own list, also where the
// box of another (a cup, a glass) stands over it but shows nothing there.
TEST_F(Decorating, TheMiddleChairsCentreOpensTheChairList) {
    placeAll();
    finishGuide();
    tap(middleOf(room_->rack()->childByName("chahao")));
    app_->step(frames(1.2));
    // The centre is tapped on purpose, where other tests use topOf to stay clear of the cups
    // standing in front.
    tap(middleOf(decoration("yizi", 546)));
    app_->step(frames(1.2));
    EXPECT_TRUE(room_->isRackIn());
    EXPECT_EQ(GameDropMediator::_curListType, 9);
}

TEST_F(Decorating, AChairVariantReplacesOnlyTheChairItIsDroppedOn) {
    placeAll();
    finishGuide();
    tap(topOf(decoration("yizi", 546)));
    app_->step(frames(1.2));
    // A chair's variants have consecutive tags from its base: variant 4 on the middle chair is 546
    // + 3 = 549, and its neighbours keep 539 and 553.
    dropVariantAt(4, topOf(decoration("yizi", 546)));
    EXPECT_EQ(shown("yizi"), (std::vector<int>{539, 549, 553}));
    // The rack keeps its entries for another go.
    EXPECT_TRUE(room_->rackList()->entries()[3]->picture()->isVisible());
    // The middle place now shows 549, so that is the target; variant 6 still counts from the base,
    // 546 + 5 = 551.
    dropVariantAt(6, topOf(decoration("yizi", 549)));
    EXPECT_EQ(shown("yizi"), (std::vector<int>{539, 551, 553}));
}

TEST_F(Decorating, AVariantDroppedAwayFromEveryDecorationOfItsKindGlidesBackToTheRack) {
    placeAll();
    finishGuide();
    tap(topOf(decoration("yizi", 546)));
    app_->step(frames(1.2));
    // Taken after the guide and with the rack open, so the drop is the one thing that could change
    // it.
    const std::vector<int> before = shown("yizi");
    dropVariantAt(4, {980, 700}); // up in the sky, far from every chair
    EXPECT_EQ(shown("yizi"), before);
    EXPECT_EQ(room_->dropIcon(), nullptr);
    EXPECT_TRUE(room_->rackList()->entries()[3]->picture()->isVisible());
}

TEST_F(Decorating, ATreeVariantReplacesTheWholeTree) {
    placeAll();
    finishGuide();
    tap(middleOf(decoration("shu", 487)->children().front()));
    app_->step(frames(1.2));
    dropVariant(5, decoration("shu", 487)->children().front());
    // One tag for the whole tree: variant 5 is 487 + 4 = 491, and the old tree with all its parts
    // is hidden.
    EXPECT_EQ(shown("shu"), (std::vector<int>{491}));
    EXPECT_EQ(decoration("shu", 491)->name(), "shu5");
}

TEST_F(Decorating, TheOpenRackLeavesTheFirstPlacesCupAndGlassInView) {
    placeAll();
    tap(middleOf(decoration("cafeibei", 665))); // the guide's cup opens the rack
    app_->step(frames(2.2));
    engine::Node* panel = room_->rack()->childByName("jiazi_buzhi");
    ASSERT_NE(panel, nullptr);
    for (engine::Node* thing : {decoration("cafeibei", 658), decoration("gaojiaobei", 680)}) {
        // At most the rim of the coarse hit masks touches (under 5 %).
        const int drawn = support::pointsDrawnOver(thing, {thing});
        // Multiplying by 20 keeps the 5 % test in whole numbers: of 400 points 19 may be covered
        // (380 < 400), but not 20.
        EXPECT_LT(support::pointsDrawnOver(thing, {panel}) * 20, drawn) << thing->name() << " is under the rack";
    }
}

TEST_F(Decorating, TheCrossTouchedTwiceStillBringsTheRackBack) {
    placeAll();
    finishGuide();
    const float rackIn = room_->rack()->position().x;
    tap(middleOf(room_->rack()->childByName("chahao")));
    // No wait is put between the two taps, so the second comes long before the 1.2 s allowed for
    // the rack to leave. Were it to shift the rack a second time, the rack would not come back to
    // rackIn.
    tap(middleOf(room_->rack()->childByName("chahao")));
    app_->step(frames(1.2));
    tap(topOf(decoration("yizi", 546)));
    app_->step(frames(1.2));
    EXPECT_FLOAT_EQ(room_->rack()->position().x, rackIn);
}

TEST_F(Decorating, ThePartyShowsOnlyTheSecondDecoration) {
    placeAll();
    finishGuide();
    tap(topOf(decoration("yizi", 546)));
    app_->step(frames(1.2));
    dropVariantAt(4, topOf(decoration("yizi", 546)));
    // Leave and decorate again, differently.
    ASSERT_NE(open(HOUSE_ARRANGING), nullptr);
    // open puts an empty scene in first, so the old room has left and its chairs are remembered by
    // the time this is read.
    EXPECT_EQ(StartScene::yiziNodeVector, (std::vector<int>{539, 549, 553}));
    placeAll();
    finishGuide();
    tap(topOf(decoration("yizi", 539)));
    app_->step(frames(1.2));
    dropVariantAt(2, topOf(decoration("yizi", 539)));
    ASSERT_NE(open(HOUSE_PARTY), nullptr);
    // The left chair has variant 2, 539 + 1 = 540, and the middle one is back at its default 546;
    // a 549 here would be left over from the first decoration.
    EXPECT_EQ(shown("yizi"), (std::vector<int>{540, 546, 553}));
    // The guide is finished in both rounds, so the middle cup has its second variant, 666, again.
    EXPECT_EQ(shown("cafeibei"), (std::vector<int>{658, 666, 672}));
    EXPECT_EQ(shown("shu"), (std::vector<int>{487}));
}

TEST_F(Decorating, APartyWithNothingRememberedShowsTheDefaults) {
    // SetUp has already opened the arranging room; it is left here without a single placement, so
    // the party has to fall back on each group's bases.
    ASSERT_NE(open(HOUSE_PARTY), nullptr);
    for (const DecorationGroup& g : decorationGroups()) EXPECT_EQ(shown(g.name), g.bases) << g.name;
}

} // namespace
