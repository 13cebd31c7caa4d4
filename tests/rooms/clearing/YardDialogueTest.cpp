// The witch's opening lines, their skip button and her talking, and the
// task bar's star that follows them.

#include "YardFixture.h"

namespace yardtest {
namespace {

// Follows the witch's opening from the frame the yard opens, by reading what is on screen: the
// line pictures in the dialogue box, the star on the task bar and the witch's movement. The
// opening can end by itself or by the skip button, and both ways must stop her talking and bring
// the star. Only the skip removes the box, so the helpers must also work without one.
class Opening : public YardRun {
protected:
    // The lines the box shows now (its children other than the skip button).
    static std::vector<std::string> lines() {
        std::vector<std::string> shown;
        Sprite* box = yard()->dialogueBox.get();
        // After a skip the box is null, and the empty vector lets the loop run zero times.
        for (Node* c : box ? box->children() : std::vector<Node*>{}) {
            auto* s = dynamic_cast<Sprite*>(c);
            // A line that has faded out can still be a child of the box, so only those with some
            // opacity count.
            if (s && c != yard()->skipButton.get() && s->opacity() > 0) shown.push_back(s->pictureName());
        }
        return shown;
    }
    static bool starOnTheBar() { return yard()->childByTag(yard::kTaskBarStarTag) != nullptr; }
    static bool anyLineInTheYard() {
        // Looks two levels down, because a line is a child of its box and not of the yard itself.
        for (Node* c : Room_Clearing::_node->children()) {
            for (Node* part : c->children()) {
                auto* s = dynamic_cast<Sprite*>(part);
                if (s && s->pictureName() == assets::kYardOpeningLines[1]) return true;
            }
        }
        return false;
    }
};

TEST_F(Opening, ThreeLinesInTurnThenTheStarOnTheBar) {
    const auto& L = assets::kYardOpeningLines;
    struct Moment {
        double at; // seconds since the yard opened
        std::vector<std::string> lines;
        bool talking;
    };
    const Moment moments[] = {
        {0.4, {}, true},     {0.6, {L[0]}, true},  {3.4, {L[0]}, true}, // the first fades out from 3 s
        {3.6, {L[1]}, true}, {7.1, {L[2]}, true},  {10.4, {L[2]}, true},
        {10.6, {}, false},
    };
    // openYard() has already stepped two frames, so the first wait is 0.4 s less 2/60 s, and each
    // later one is the gap between two moments.
    double now = 2.0 / 60;
    for (const Moment& m : moments) {
        wait(m.at - now);
        now = m.at;
        EXPECT_EQ(lines(), m.lines) << "at " << m.at << " s";
        EXPECT_EQ(yard()->talking, m.talking) << "at " << m.at << " s";
    }
    EXPECT_TRUE(starOnTheBar());
    ASSERT_NE(yard()->dialogueBox, nullptr) << "the box stays in the yard, transparent";
    EXPECT_EQ(yard()->dialogueBox->opacity(), 0);
    EXPECT_EQ(Room_Clearing::babyArmature->opacity(), 0);
}

TEST_F(Opening, SkippingDuringTheFirstLineRemovesTheBoxAndNoLaterLineShows) {
    wait(1);
    EXPECT_FALSE(starOnTheBar());
    tap(middleOf(yard()->skipButton.get()));
    wait(0.6);
    EXPECT_FALSE(yard()->talking);
    EXPECT_EQ(yard()->dialogueBox, nullptr);
    EXPECT_TRUE(starOnTheBar());
    // Goes past the times at which the second and third lines would have shown.
    wait(10);
    EXPECT_FALSE(anyLineInTheYard());
    // The star must not be added a second time when the skipped opening would have ended.
    EXPECT_EQ(std::count_if(yard()->children().begin(), yard()->children().end(),
                            [](Node* c) { return c->tag() == yard::kTaskBarStarTag; }),
              1);
}

TEST_F(Opening, WhileTheWitchTalksAMessOnlyReachesTheDialogue) {
    wait(1);
    tap(middleOf(node(assets::kLampBedNode)));
    tap(middleOf(node(assets::kMudNodes[0])));
    wait(1);
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kIdle);
    // No shovel means that neither tap started a task behind the dialogue.
    EXPECT_EQ(tool(yard::kShovelTool), nullptr);
    EXPECT_TRUE(yard()->talking);
}

TEST_F(Opening, TheWitchTalksInALoopOfHerMovementsAndWaitsOnceSheIsDone) {
    std::vector<int> order;
    for (int i = 0; i < frames(7); ++i) {
        const int m = Room_Clearing::babyArmature->animation().currentMovementIndex();
        // Notes a movement only when it changes, so the list holds the order and not one entry a
        // frame.
        if (order.empty() || order.back() != m) order.push_back(m);
        app_->step();
    }
    // The first movement plays once; the second 2 shows the loop of 2, 4 and 1 starting over.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 1, 2}));
    // Reaches 13 s, well after the last line has gone at about 10.6 s.
    wait(6);
    EXPECT_EQ(Room_Clearing::babyArmature->animation().currentMovementIndex(), 5);
}

TEST_F(Opening, TheStarLeavesTheBarWhenTheFirstTaskStarts) {
    skipDialogue();
    ASSERT_TRUE(starOnTheBar());
    touch(children(assets::kLeavesNode)[0]);
    EXPECT_FALSE(starOnTheBar());
}

} // namespace
} // namespace yardtest
