// Debug lines are for whoever turns them on; the other priorities always
// go out.

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine::test {
namespace {

TEST(Log, DebugLinesGoOutOnlyOnceTurnedOn) {
    std::vector<std::string> lines;
    setLogSink([&](LogPriority p, const std::string&, const std::string& m) { lines.push_back(priorityName(p) + (": " + m)); });
    const auto everyPriority = [] {
        log(LogPriority::Debug, "t", "d");
        log(LogPriority::Info, "t", "i");
        log(LogPriority::Warning, "t", "w");
        log(LogPriority::Error, "t", "e");
    };
    // The switch is shared by the whole process, so this also relies on other tests leaving it
    // off.
    ASSERT_FALSE(debugLog()) << "off at start";
    everyPriority();
    EXPECT_EQ(lines, (std::vector<std::string>{"info: i", "warning: w", "error: e"}));
    // Empties the first round's lines, so that the last comparison sees just the second round.
    lines.clear();
    setDebugLog(true);
    everyPriority();
    setDebugLog(false);
    // The sink refers to the local list, while the logger lives on after this test, so it is taken
    // out before the function ends.
    setLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"debug: d", "info: i", "warning: w", "error: e"}));
}

} // namespace
} // namespace engine::test
