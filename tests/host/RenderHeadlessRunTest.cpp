// The whole program, headless: a script waits, dumps and takes a shot of
// the title, and the shot is a real PNG showing it.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/graphics/Image.h"
#include "host/Spawn.h"
#include "tests/support/AssetCopy.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(RenderHeadlessRun, AScriptedRunAnswersEveryLineAndWritesAScreenshot) {
    support::TempFolder temp;
    const std::string shot = (temp.path() / "shot.png").string();
    const auto script = temp.path() / "run.txt";
    // Past the splash to the title, where the witch and her play button wait.
    std::ofstream(script) << "seed 3\nwait 5\ndump -\nsounds -\ncalls -\nkey back\ncalls -\nshot " << shot
                          << "\nquit\n";

    const auto output = programOutput({WP_HOST_PROGRAM, "--headless", "--script", script.string(), "--pictures",
                                       temp.path().string()});
    ASSERT_TRUE(output.has_value()) << "the run failed";
    const auto reply = lines(*output);
    ASSERT_EQ(reply.size(), 13u) << *output;
    for (const std::size_t i : {0, 1, 3, 5, 7, 8, 10, 11, 12}) EXPECT_EQ(reply[i], "ok") << "line " << i;
    EXPECT_NE(reply[2].find("\"class\":\"StartScene\""), std::string::npos);
    EXPECT_NE(reply[2].find("\"name\":\"kaichang\""), std::string::npos);
    EXPECT_NE(reply[4].find("{\"call\":\"playMusic\",\"file\":\"start.mp3\""), std::string::npos);
    EXPECT_EQ(reply[9], "[\"showMessage\"]"); // recorded, never shown

    const auto image = engine::readPng(shot);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1024);
    ASSERT_EQ(image->height, 768);
    // The play button is drawn where its bone stands: 110 right of and 150
    // below the window's middle (y counted from the top in the image).
    const auto button = engine::readPng(
        (std::filesystem::path(WP_HOST_PROGRAM).parent_path() / "assets" / "anniu_start.png").string());
    ASSERT_TRUE(button.has_value());
    const std::uint8_t* expected = button->pixel(button->width / 2 - 55, button->height / 2);
    const std::uint8_t* drawn = image->pixel(512 + 110 - 55, 384 + 150); // on the green disc, whatever its pulse
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(drawn[c], expected[c], 20) << "channel " << c;
}

// A run to the title that reports its sounds, with extra options.
support::ProgramResult titleRun(std::vector<std::string> options) {
    std::vector<std::string> argv = {WP_HOST_PROGRAM, "--headless"};
    argv.insert(argv.end(), options.begin(), options.end());
    return support::runProgram(argv, {}, "wait 2\nsounds -\nquit\n");
}

// The title reads the street's pages ahead on another thread; a run that
// ends while one is still decoding ends cleanly (it once freed into the
// decoder's memory after that memory was gone).
TEST(RenderHeadlessRun, EndingWhileAPageIsDecodedAheadEndsCleanly) {
    for (const char* wait : {"2", "2.2", "2.5"}) {
        const auto run = support::runProgram({WP_HOST_PROGRAM, "--headless"}, {},
                                             std::string("draw off\nwait ") + wait + "\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << "ended after " << wait << " s: " << run.err;
    }
}

TEST(RenderHeadlessRun, DebugLinesOnlyWithVerbose) {
    const auto quiet = titleRun({});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("debug/"), std::string::npos) << quiet.err;
    const auto verbose = titleRun({"--verbose"});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("debug/main: Witch Party native library started"), std::string::npos) << verbose.err;
}

// The recording backend never opens a sound file; with --audio dummy the
// real mixer decodes each one, so a broken file shows, and the calls are
// recorded all the same.
TEST(RenderHeadlessRun, AudioDummyDecodesEverySoundAndStillRecordsTheCalls) {
    support::AssetCopy assets;
    assets.replace("start.mp3", "not a sound at all");
    assets.replace("play.mp3", "nor this");
    const std::string root = assets.path().string();

    const auto recorded = titleRun({"--assets", root});
    EXPECT_EQ(recorded.exitCode, 0) << recorded.err;
    EXPECT_EQ(recorded.err.find("start.mp3"), std::string::npos) << recorded.err;

    const auto mixed = titleRun({"--assets", root, "--audio", "dummy"});
    EXPECT_EQ(mixed.exitCode, 0) << mixed.err;
    EXPECT_NE(mixed.err.find("sound \"" + root + "/start.mp3\": damaged, not played"), std::string::npos) << mixed.err;
    EXPECT_NE(mixed.err.find("sound \"" + root + "/play.mp3\": damaged, not played"), std::string::npos) << mixed.err;
    EXPECT_EQ(mixed.err.find("buttonup.mp3"), std::string::npos) << "good files decode: " << mixed.err;
    for (const auto* run : {&recorded, &mixed}) {
        EXPECT_NE(run->out.find("{\"call\":\"playMusic\",\"file\":\"start.mp3\""), std::string::npos) << run->out;
        EXPECT_NE(run->out.find("{\"call\":\"preloadEffect\",\"file\":\"play.mp3\""), std::string::npos) << run->out;
    }
}

// The built sounds all decode on the real mixer: the title's music and the
// effects it preloads leave no line about any sound file.
TEST(RenderHeadlessRun, AudioDummyDecodesTheBuiltSoundsWithoutAWord) {
    const auto mixed = titleRun({"--audio", "dummy"});
    EXPECT_EQ(mixed.exitCode, 0) << mixed.err;
    for (const char* suffix : {".mp3", ".wav"}) EXPECT_EQ(mixed.err.find(suffix), std::string::npos) << mixed.err;
}

TEST(RenderHeadlessRun, AScriptThatCannotBeReadEndsTheRun) {
    EXPECT_FALSE(programOutput({WP_HOST_PROGRAM, "--headless", "--script", "/no/such/script.txt"}).has_value());
}

// Waits up to `seconds` for `ready` to hold.
template <typename Ready> bool waitFor(Ready ready, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A run in the middle of a long script ends when it is told to terminate,
// as a tool or a test harness that stops it expects.
TEST(RenderHeadlessRun, ATerminationEndsARunInTheMiddleOfItsScript) {
    support::TempFolder temp;
    const auto started = temp.path() / "started.png";
    const auto script = temp.path() / "long.txt";
    std::ofstream(script) << "shot " << started.string() << "\nwait 600\nquit\n";
    std::vector<std::string> args = {WP_HOST_PROGRAM, "--headless", "--mute", "--script", script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(started); }, 60)) << "the script never started";
    kill(pid, SIGTERM);
    int status = 0;
    const bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 30);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended) << "still running 30 s after SIGTERM";
}

} // namespace
} // namespace host::test
