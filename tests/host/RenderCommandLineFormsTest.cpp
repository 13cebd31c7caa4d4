// The program started with the short and the --name=value forms of its
// options: each does what its long form does.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/graphics/Image.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

// Neither run gets `--headless` or a script, so each must answer and end by itself.
// WP_VERSION_TEXT is joined to the literals around it and therefore has to be a string literal.
TEST(RenderCommandLineForms, ShortVersionAndHelpAnswerOnStandardOutput) {
    const auto version = support::runProgram({WP_HOST_PROGRAM, "-V"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "witchparty " WP_VERSION_TEXT "\n");
    const auto help = support::runProgram({WP_HOST_PROGRAM, "-h"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: witchparty [OPTIONS]\n")) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(RenderCommandLineForms, EqualsFormsSetTheWindowAndTheScript) {
    support::TempFolder temp;
    const auto shot = temp.path() / "shot.png";
    // The stream closes at the end of the statement, so the script is whole before the program
    // reads it.
    std::ofstream(temp.path() / "run.script") << "shot " << shot.string() << "\nquit\n";
    const auto run = support::runProgram({WP_HOST_PROGRAM, "--headless", "--mute", "--window=640x360",
                                          "--script=" + (temp.path() / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One "ok" for the shot and one for quit.
    EXPECT_EQ(run.out, "ok\nok\n");
    const auto image = engine::readPng(shot);
    // Needed before `image->` below, as an empty optional must not be read.
    ASSERT_TRUE(image.has_value());
    // 640x360 differs from the default 1024x768, so a `--window=` that was ignored would show
    // here.
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 360);
}

} // namespace
} // namespace host::test
