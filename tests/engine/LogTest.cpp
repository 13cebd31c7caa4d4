// Debug lines are for whoever turns them on; the other priorities always
// go out, a warning or an error once.

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine::test {
namespace {

// Four calls, one at each priority, run twice: first with debug off, then with it on. The two
// expected lists differ only by the debug line, and their order is the order of the calls.
TEST(Log, DebugLinesGoOutOnlyOnceTurnedOn) {
    std::vector<std::string> lines;
    // The sink writes into the local list by reference, so it has to be taken out before the test
    // returns.
    const auto capture = [&] {
        setLogSink([&](LogPriority p, const std::string&, const std::string& m) { lines.push_back(priorityName(p) + (": " + m)); });
    };
    capture();
    const auto everyPriority = [] {
        log(LogPriority::Debug, "t", "d");
        log(LogPriority::Info, "t", "i");
        log(LogPriority::Warning, "t", "w");
        log(LogPriority::Error, "t", "e");
    };
    ASSERT_FALSE(debugLog()) << "off at start";
    everyPriority();
    EXPECT_EQ(lines, (std::vector<std::string>{"info: i", "warning: w", "error: e"}));
    lines.clear();
    capture(); // a new sink hears the warning and the error again
    setDebugLog(true);
    everyPriority();
    // The switch and the sink outlive this test, so both are put back before the comparison. The
    // check for "off at start" relies on the switch being left off.
    setDebugLog(false);
    setLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"debug: d", "info: i", "warning: w", "error: e"}));
}

// What counts as a repeat is shown by three rounds of four calls, twelve in all, of which six go
// out: two png warnings, one layout error and the info line three times. The text about "a.png"
// passes twice because its priority and tag differ between the two calls.
TEST(Log, AWarningOrAnErrorGoesOutOncePerSink) {
    std::vector<std::string> lines;
    setLogSink([&](LogPriority p, const std::string& tag, const std::string& m) {
        lines.push_back(priorityName(p) + (" " + tag) + ": " + m);
    });
    for (int i = 0; i < 3; ++i) {
        log(LogPriority::Warning, "png", "\"a.png\": not a readable PNG");
        log(LogPriority::Warning, "png", "\"b.png\": not a readable PNG");
        log(LogPriority::Error, "layout", "\"a.png\": not a readable PNG");
        log(LogPriority::Info, "host", "photos go to x");
    }
    setLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"warning png: \"a.png\": not a readable PNG",
                                               "warning png: \"b.png\": not a readable PNG",
                                               "error layout: \"a.png\": not a readable PNG", "info host: photos go to x",
                                               "info host: photos go to x", "info host: photos go to x"}));
}

} // namespace
} // namespace engine::test
