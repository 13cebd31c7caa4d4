// Desktop programs start with their arguments as given, never through a shell.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/Spawn.h"

namespace host::test {
namespace {

TEST(Spawn, ArgumentsReachTheProgramUnchangedWithNoShellInBetween) {
    // A shell would expand, split or run nearly every piece of this. printf with %s adds no
    // newline, so the output must equal the argument exactly.
    const std::string tricky = "photo $(touch x); rm -rf ~ `id` 'q\" *.png";
    EXPECT_EQ(programOutput({"printf", "%s", tricky}), tricky);
}

TEST(Spawn, AMissingProgramSaysSoAndStartsNothing) {
    // The error text must name the program, so whoever reads it knows what could not be started.
    std::string error;
    EXPECT_FALSE(spawnProgram({"witchparty-no-such-program"}, error).has_value());
    EXPECT_NE(error.find("witchparty-no-such-program"), std::string::npos);
    EXPECT_FALSE(programOutput({"witchparty-no-such-program"}).has_value());
}

TEST(Spawn, AFailingProgramGivesNoOutput) { EXPECT_FALSE(programOutput({"false"}).has_value()); }

TEST(ChildWatch, ReportsEachChildsExitStatusOnce) {
    ChildWatch watch;
    std::vector<int> statuses;
    std::string error;
    for (const char* program : {"true", "false"}) {
        const auto child = spawnProgram({program}, error);
        ASSERT_TRUE(child.has_value()) << error;
        watch.watch(*child, [&](int status) { statuses.push_back(status); });
    }
    // Polls until both children are reported, but at most 500 times with 2 ms pauses, so a lost
    // child fails the test instead of hanging it.
    for (int i = 0; i < 500 && !watch.empty(); ++i) {
        watch.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more poll after the end: a child reported twice would add a third status.
    watch.poll();
    // The children may end in either order, so the statuses are sorted before comparing: 0 from
    // true, 1 from false.
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace host::test
