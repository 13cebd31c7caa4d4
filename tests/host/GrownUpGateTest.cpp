// The grown-up gate's question: a times-table sum with four different
// answers, one of them right, and a way out; only the right answer passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/GrownUpGate.h"

namespace host::test {
namespace {

// Makes gate questions from many seeds and checks the rules that hold for all of them, whatever
// the seed gives. The seed is the sole input, so a failing question can be made again from it.
// Button numbers index the list from buttons(), with the four answers at 0 to 3 and the way out at
// 4.
TEST(GrownUpGate, EveryQuestionHasOneRightAnswerAmongFourAndAWayOut) {
    std::set<std::pair<int, int>> asked;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const GateQuestion q = makeGateQuestion(seed);
        SCOPED_TRACE(q.text());
        asked.insert({q.left, q.right});
        EXPECT_TRUE(q.left >= 3 && q.left <= 9 && q.right >= 3 && q.right <= 9);
        EXPECT_NE(q.text().find(std::to_string(q.left) + " \u00d7 " + std::to_string(q.right)), std::string::npos);
        EXPECT_EQ(std::set<int>(q.choices.begin(), q.choices.end()).size(), 4u) << "four different answers";
        EXPECT_TRUE(std::all_of(q.choices.begin(), q.choices.end(), [](int c) { return c > 0; }));

        const auto buttons = q.buttons();
        ASSERT_EQ(buttons.size(), 5u);
        EXPECT_EQ(buttons.back(), "Not now");
        int passing = 0;
        // Runs one past both ends of the five buttons, so that -1 and 5 are shown not to pass
        // either.
        for (int b = -1; b <= 5; ++b) {
            if (!q.passedBy(b)) continue;
            ++passing;
            EXPECT_EQ(buttons[b], std::to_string(q.left * q.right));
        }
        EXPECT_EQ(passing, 1);
    }
    // Factors from 3 to 9 allow 7 * 7 = 49 ordered pairs, so 200 seeds have ample room to give
    // more than 20.
    EXPECT_GT(asked.size(), 20u) << "the question changes from one time to the next";
}

// Collects the positions that pass; all four must turn up within 50 seeds, or a child could learn
// the place instead of the sum.
TEST(GrownUpGate, TheRightAnswerIsNotAlwaysInTheSamePlace) {
    std::set<int> places;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const GateQuestion q = makeGateQuestion(seed);
        for (int b = 0; b < 4; ++b) {
            if (q.passedBy(b)) places.insert(b);
        }
    }
    EXPECT_EQ(places.size(), 4u);
}

} // namespace
} // namespace host::test
