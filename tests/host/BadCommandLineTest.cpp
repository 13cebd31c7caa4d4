// The program started with what it cannot follow: each gives one line on
// standard error saying what is wrong and exits with 2, before any window,
// sound or script starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

// One row of the table: the arguments to start the program with and the one line it must answer.
// `args` and `firstLine` both go through `filledIn` with the same folder, so a row can name a path
// that exists only while its own test runs. `what` becomes the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct BadStart {
    const char* what;
    std::vector<std::string> args; // "{tmp}" stands for a fresh folder holding the file "file.txt"
    std::string firstLine;         // the same stand-in; "..." stands for the system's own reason
    // Runs on "{tmp}/locked", a folder nobody may read: as an unprivileged
    // user when the test runs as root (whom no permission stops).
    bool locked = false;
};

// googletest finds this by argument type and names the row in its messages; without it the
// parameter would be printed as raw bytes.
void PrintTo(const BadStart& c, std::ostream* os) { *os << c.what; }

// Takes `text` by value and edits that copy, so the shared table row stays as it is for later
// tests.
std::string filledIn(std::string text, const std::string& tmp) {
    // The search goes on behind the inserted path, so a folder whose own name held "{tmp}" could
    // not keep the loop going. With "/tmp/a", "{tmp}/nothing" becomes "/tmp/a/nothing" and the
    // next search starts at 6.
    for (auto at = text.find("{tmp}"); at != std::string::npos; at = text.find("{tmp}", at + tmp.size())) {
        text.replace(at, 5, tmp);
    }
    return text;
}

// No display of any kind: no X server, no Wayland compositor to be found.
std::map<std::string, std::optional<std::string>> noDisplay(const std::string& tmp) {
    // Having no WAYLAND_DISPLAY is not enough: a Wayland client then tries its default socket in
    // XDG_RUNTIME_DIR, so that points at the fresh folder, which has none. An inherited
    // SDL_VIDEODRIVER could pick a driver that needs no display, and the "NoDisplay" row would not
    // fail as it must.
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"XDG_RUNTIME_DIR", tmp}};
}

class BadCommandLine : public ::testing::TestWithParam<BadStart> {};

TEST_P(BadCommandLine, SaysWhatIsWrongInOneLineAndExitsWith2) {
    support::TempFolder temp;
    const std::string tmp = temp.path().string();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program starts.
    std::ofstream(temp.path() / "file.txt") << "not a folder";
    std::vector<std::string> argv = {WP_HOST_PROGRAM};
    if (GetParam().locked) {
        std::filesystem::create_directory(temp.path() / "locked");
        std::filesystem::permissions(temp.path() / "locked", std::filesystem::perms::none);
        // Root reads a folder whatever its permissions, so "AssetsUnreadable" would find nothing
        // wrong. The run then goes through a user without privileges instead.
        if (geteuid() == 0) {
            // Group and others get only the execute bit: the other user can pass through to the
            // copied program and to "locked", but cannot list the folder.
            std::filesystem::permissions(temp.path(), std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::group_exec |
                                                          std::filesystem::perms::others_exec);
            // The copy lies where the other user can reach it, even if the build folder is closed
            // to that user.
            std::filesystem::copy_file(WP_HOST_PROGRAM, temp.path() / "witchparty");
            // setpriv changes the user, drops the extra groups and then runs the program in its
            // own place, so the exit code seen below is the program's. This replaces `argv` whole
            // and must come before the row's arguments are added.
            argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                    (temp.path() / "witchparty").string()};
        }
    }
    for (const auto& a : GetParam().args) argv.push_back(filledIn(a, tmp));

    // The "quit" on standard input ends a headless run that wrongly got as far as its script; its
    // "ok" would then show in `run.out`.
    const auto run = support::runProgram(argv, noDisplay(tmp), "quit\n", 20);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    const std::string expected = filledIn(GetParam().firstLine, tmp);
    const std::string line = run.firstErrorLine();
    // The text before and after "..." must match, whatever stands between. In "cannot be made:
    // ..." nothing follows the dots, so the suffix is empty and any reason fits; "NoDisplay" must
    // also end in "); --headless runs without one".
    if (const auto gap = expected.find("..."); gap != std::string::npos) {
        EXPECT_TRUE(line.starts_with(expected.substr(0, gap)) && line.ends_with(expected.substr(gap + 3))) << line;
    } else {
        EXPECT_EQ(line, expected);
    }
    // `firstErrorLine` would not show a second line, so the newlines are counted over the whole of
    // standard error.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << "no script line was answered";
    // The checks above are EXPECTs, which do not return early, so this is reached after a failure
    // too. The owner gets access back before `temp` goes out of scope, as a folder without
    // permissions cannot be listed by an ordinary user.
    if (GetParam().locked) std::filesystem::permissions(temp.path() / "locked", std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadStart{"NoDisplay", {}, "witchparty: no display to show the window on (...); --headless runs without one"},
        BadStart{"UnknownOption", {"--colour"}, "witchparty: unknown option \"--colour\" (try --help)"},
        BadStart{"AssetsMissing",
                 {"--headless", "--assets", "{tmp}/nothing"},
                 "witchparty: the asset folder \"{tmp}/nothing\" does not exist"},
        BadStart{"AssetsNotAFolder",
                 {"--assets", "{tmp}/file.txt"},
                 "witchparty: the asset folder \"{tmp}/file.txt\" is not a folder"},
        BadStart{"AssetsWithoutTheGamesFiles",
                 {"--headless", "--assets", "{tmp}"},
                 "witchparty: the asset folder \"{tmp}\" holds none of the game's files (such as \"Default.png\"); "
                 "the build makes them in build/assets"},
        BadStart{"AssetsUnreadable",
                 {"--headless", "--assets={tmp}/locked"},
                 "witchparty: the asset folder \"{tmp}/locked\" cannot be read: permission denied",
                 true},
        BadStart{"WindowEqualsFormTooLarge",
                 {"--headless", "--window=20000x600"},
                 "witchparty: --window 20000x600 is too large: at most 16384 pixels a side"},
        BadStart{"ValueForAnOptionWithout", {"--mute=yes"}, "witchparty: --mute takes no value"},
        BadStart{"MissingValue", {"--headless", "--script"}, "witchparty: --script needs a value"},
        BadStart{"UnknownShortOption", {"-v"}, "witchparty: unknown option \"-v\" (try --help)"},
        BadStart{"StrayWord", {"street"}, "witchparty: unexpected argument \"street\" (try --help)"},
        BadStart{"ScriptIsAFolder", {"--headless", "--script", "{tmp}"}, "witchparty: the script \"{tmp}\" is a folder"},
        BadStart{"ScriptMissing",
                 {"--headless", "--script", "{tmp}/none.txt"},
                 "witchparty: cannot read the script \"{tmp}/none.txt\""},
        BadStart{"PicturesCannotBeMade",
                 {"--headless", "--pictures", "{tmp}/file.txt/photos"},
                 "witchparty: the photo folder \"{tmp}/file.txt/photos\" cannot be made: ..."},
        BadStart{"PicturesAFile",
                 {"--headless", "--pictures", "{tmp}/file.txt"},
                 "witchparty: the photo folder \"{tmp}/file.txt\" cannot be made: ..."},
        // Not even root may write there.
        BadStart{"PicturesCannotBeWritten",
                 {"--headless", "--pictures", "/proc"},
                 "witchparty: the photo folder \"/proc\" cannot be written: ..."},
        BadStart{"AudioWithoutHeadless", {"--audio", "dummy"},
                 "witchparty: --script, --pictures and --audio need --headless"}),
    [](const ::testing::TestParamInfo<BadStart>& c) { return std::string(c.param.what); });

} // namespace
} // namespace host::test
