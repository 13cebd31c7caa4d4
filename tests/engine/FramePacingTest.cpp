// The browser's frame loop runs the game at 60 frames a second on displays
// of any refresh rate.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/FramePacing.h"

namespace engine::test {
namespace {

constexpr double kInterval = 1.0 / 60.0;

// The steps of the game frames run over `seconds` of a display refreshing
// at `hertz`, its frames a little early or late by turns (`jitter` seconds).
std::vector<double> stepsOn(double hertz, double seconds, double jitter = 0) {
    FramePacing pacing(kInterval);
    std::vector<double> steps;
    const int shown = static_cast<int>(std::lround(seconds * hertz));
    for (int i = 0; i < shown; ++i) {
        const double wobble = i % 2 ? jitter : -jitter;
        if (auto step = pacing.frameAt(100 + i / hertz + wobble)) steps.push_back(*step);
    }
    return steps;
}

double sum(const std::vector<double>& steps) {
    double total = 0;
    for (double s : steps) total += s;
    return total;
}

TEST(FramePacing, RunsSixtyFramesASecondWhateverTheDisplayRate) {
    struct Display {
        double hertz;
        double jitter;
        int framesPerSecond;
    } displays[] = {
        {60, 0, 60}, {60, 0.002, 60}, {59.94, 0, 60}, {120, 0, 60}, {120, 0.001, 60},
        {144, 0, 60}, {240, 0, 60}, {75, 0, 60}, {50, 0, 50}, {30, 0, 30},
    };
    for (const auto& d : displays) {
        const auto steps = stepsOn(d.hertz, 10, d.jitter);
        EXPECT_NEAR(steps.size() / 10.0, d.framesPerSecond, 0.5) << d.hertz << " Hz, jitter " << d.jitter;
        // The game's clock keeps up with the display's.
        EXPECT_NEAR(sum(steps), 10, 2 * kInterval) << d.hertz << " Hz";
    }
}

TEST(FramePacing, EveryFrameOfASixtyHertzDisplayStepsOneInterval) {
    for (double step : stepsOn(60, 2)) EXPECT_NEAR(step, kInterval, 1e-9);
    for (double step : stepsOn(120, 2)) EXPECT_NEAR(step, kInterval, 1e-9);
}

TEST(FramePacing, AStallIsForgottenNotCaughtUp) {
    FramePacing pacing(kInterval);
    ASSERT_TRUE(pacing.frameAt(10.0));
    ASSERT_TRUE(pacing.frameAt(10.0 + kInterval));
    // The page was hidden for two seconds: one frame of at most four
    // intervals, then the display's rhythm again.
    const auto afterStall = pacing.frameAt(12.0);
    ASSERT_TRUE(afterStall);
    EXPECT_NEAR(*afterStall, 4 * kInterval, 1e-9);
    const auto next = pacing.frameAt(12.0 + kInterval);
    ASSERT_TRUE(next);
    EXPECT_NEAR(*next, kInterval, 1e-9);
}

} // namespace
} // namespace engine::test
