// The grown-up gate: a times-table question with a two-digit answer typed
// on a number pad; only the right digits and OK pass, a wrong answer makes
// it wait 10 s (also across closing and opening it anew), and a child's
// random taps almost never get through.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "host/GrownUpGate.h"

namespace host::test {
namespace {

// Index of the button labelled `label` on the screen shown at `now`.
int button(GrownUpGate& gate, const std::string& label, double now) {
    const GateScreen screen = gate.show(now);
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        if (screen.buttons[i] == label) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no button \"" << label << "\" on: " << screen.text;
    return -1;
}

// Types `keys` (one label each) at `now`; gives the last outcome.
GateOutcome type(GrownUpGate& gate, const std::vector<std::string>& keys, double now) {
    GateOutcome outcome = GateOutcome::Open;
    for (const auto& key : keys) outcome = gate.press(button(gate, key, now), now);
    return outcome;
}

std::vector<std::string> digitsThenOk(int answer) {
    std::vector<std::string> keys;
    for (char c : std::to_string(answer)) keys.emplace_back(1, c);
    keys.emplace_back("OK");
    return keys;
}

TEST(GrownUpGate, AsksATwoDigitProductThatChangesFromOneTimeToTheNext) {
    std::set<std::pair<int, int>> asked;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        GrownUpGate gate(seed);
        const GateScreen screen = gate.show(0);
        SCOPED_TRACE(screen.text);
        asked.insert({gate.left(), gate.right()});
        EXPECT_GE(gate.left() * gate.right(), 10);
        EXPECT_LE(gate.left() * gate.right(), 99);
        EXPECT_NE(screen.text.find(std::to_string(gate.left()) + " \u00d7 " + std::to_string(gate.right())),
                  std::string::npos);
        EXPECT_EQ(screen.buttons.back(), "Not now");
    }
    EXPECT_GT(asked.size(), 20u);
}

TEST(GrownUpGate, TheRightDigitsAndOkPassEvenAfterAMistypeIsErased) {
    GrownUpGate gate(7);
    const int answer = gate.left() * gate.right();
    EXPECT_EQ(type(gate, {"9", "Erase"}, 0), GateOutcome::Open);
    EXPECT_NE(gate.show(0).text.find("Answer: _"), std::string::npos) << "erased";
    EXPECT_EQ(type(gate, digitsThenOk(answer), 0), GateOutcome::Passed);

    GrownUpGate leaving(7);
    EXPECT_EQ(type(leaving, {"4", "Not now"}, 0), GateOutcome::Closed);
    EXPECT_EQ(leaving.press(-1, 0), GateOutcome::Closed) << "no dialog could be shown";
}

TEST(GrownUpGate, AWrongAnswerWaitsTenSecondsBeforeANewQuestionEvenWhenOpenedAnew) {
    GrownUpGate gate(3);
    const int answer = gate.left() * gate.right();
    EXPECT_EQ(type(gate, digitsThenOk(answer + 1), 100), GateOutcome::Open);
    EXPECT_NE(gate.show(100).text.find("10 seconds"), std::string::npos);
    EXPECT_EQ(gate.show(100).buttons, (std::vector<std::string>{"Try again", "Not now"}));
    EXPECT_EQ(type(gate, {"Try again"}, 105), GateOutcome::Open);
    EXPECT_NE(gate.show(105).text.find("5 seconds"), std::string::npos) << "still waiting";

    // Closed and opened anew within the wait: still the wait, not a fresh question.
    EXPECT_EQ(type(gate, {"Not now"}, 106), GateOutcome::Closed);
    gate.open(107);
    EXPECT_EQ(gate.show(107).buttons.size(), 2u);

    gate.open(110.5);
    const GateScreen asked = gate.show(110.5);
    EXPECT_NE(asked.text.find("What is"), std::string::npos);
    EXPECT_EQ(type(gate, digitsThenOk(gate.left() * gate.right()), 111), GateOutcome::Passed);
}

// A child at the pad: from the gate's opening, taps on any button shown,
// 0.2 to 1.5 s apart, until the gate passes, closes or turns to its wait
// after a wrong answer: one try.
TEST(GrownUpGate, RandomTapsPassLessThanOnceInAThousandTries) {
    constexpr int kTries = 10000;
    int passed = 0;
    for (int seed = 0; seed < kTries; ++seed) {
        std::mt19937 child(static_cast<std::uint32_t>(seed));
        GrownUpGate gate(static_cast<std::uint32_t>(seed) * 7919u + 1u);
        std::uniform_real_distribution<double> pause(0.2, 1.5);
        double now = 0;
        gate.open(now);
        for (;;) {
            const GateScreen screen = gate.show(now);
            if (screen.buttons.size() == 2) break; // a wrong answer: the wait
            std::uniform_int_distribution<int> pick(0, static_cast<int>(screen.buttons.size()) - 1);
            now += pause(child);
            const GateOutcome outcome = gate.press(pick(child), now);
            if (outcome == GateOutcome::Passed) ++passed;
            if (outcome != GateOutcome::Open) break;
        }
    }
    std::printf("random taps passed %d of %d tries\n", passed, kTries);
    EXPECT_LT(passed * 1000, kTries);
}

} // namespace
} // namespace host::test
