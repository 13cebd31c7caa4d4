// Headless scripts: every line gets "ok" or "error: MESSAGE", input reaches
// the scene on the fixed clock, and reports show what the game did.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "host/ScriptLines.h"
#include "host/ScriptRunner.h"
#include "toolkit/Progress.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

using engine::Vec2;

// A headless app with a scene whose listeners write what reaches them into `events`, and a runner
// working on that app. Tests feed scripts through `run` and compare the printed lines, `events`
// and `exitCode`. The same runner serves all calls of `run` within one test, so what one script
// sets is still there for the next.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        auto* touches = engine::TouchListener::create();
        // `onBegan` has to return a bool, which is why `record` returns true; the other two
        // handlers drop it.
        touches->onBegan = [this](engine::Touch* t) { return record("down", t->location()); };
        touches->onMoved = [this](engine::Touch* t) { record("move", t->location()); };
        touches->onEnded = [this](engine::Touch* t) { record("up", t->location()); };
        engine::InputDispatcher::shared().addListener(touches, scene);
        auto* keys = engine::KeyboardListener::create();
        keys->onKeyReleased = [this](int code) { events.push_back("key " + std::to_string(code)); };
        engine::InputDispatcher::shared().addListener(keys, scene);
        app.stage().runScene(scene);
        // One frame runs with the scene before any script does. A test that counts frames must
        // therefore take its starting count afterwards.
        app.step();
    }
    // The bridge is one object for the whole process, so a method that one test defines on it must
    // not be left for the next test.
    void TearDown() override { engine::HostBridge::shared().reset(); }

    // Writes one event as "down 100,200". The casts cut off fractions towards zero, so 10.9 is
    // written as 10.
    bool record(const std::string& what, Vec2 at) {
        events.push_back(what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        return true;
    }

    // Runs the lines; gives every line the runner printed.
    std::vector<std::string> run(const std::string& script) {
        // The script is read from memory to its end or to a quit, so it needs no quit of its own.
        // Reports and replies come back in the order printed, and the newline at the end of the
        // output adds no empty entry.
        std::istringstream in(script);
        std::ostringstream out;
        // Overwritten by each call, so it tells about the latest script only.
        exitCode = runner.run(in, out);
        std::vector<std::string> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
        return lines;
    }

    // Order matters: `app`, `audio` and `shots` stand before `runner`, which uses them, so they
    // are built before it and destroyed after it.
    engine::HeadlessApp app{{1024, 768}};
    engine::NullAudio audio;
    std::vector<std::string> events;
    std::vector<std::string> shots;
    // Stands in for the renderer: it notes the file name and draws nothing. The empty optional
    // means no error, which is why "shot a.png" is answered with "ok".
    ScriptRunner runner{app, audio, engine::HostBridge::shared(), [this](const std::string& file) {
                            shots.push_back(file);
                            return std::optional<std::string>();
                        }};
    // A value that the tests here never expect from a run, so a forgotten `run` does not look like
    // success.
    int exitCode = -1;
};

// One script line without its newline, and the last line that must be printed for it.
struct ReplyCase {
    const char* line;
    const char* reply;
};

// The quotes make an empty line, or spaces at either end, visible in a failure message.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

// `ScriptRunnerTest` already derives from `::testing::Test`, so only the parameter interface is
// added; `TestWithParam` would bring in a second `Test` base.
class ScriptReplies : public ScriptRunnerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ScriptReplies, AnswerEachLine) {
    const auto lines = run(std::string(GetParam().line) + "\n");
    // `back()` on an empty vector is undefined, so this check has to stop the test.
    ASSERT_FALSE(lines.empty());
    // The last line is compared because "sounds -", "calls -", "progress -" and "live -" print
    // their report first and the reply after it.
    EXPECT_EQ(lines.back(), GetParam().reply);
    // One refused line is enough for exit code 1; empty lines and comments count as "ok".
    EXPECT_EQ(exitCode, std::string(GetParam().reply) == "ok" ? 0 : 1);
}

// Rows that look alike fix the order of the checks. "wait 1e12" is a number and fails on its
// range, while "nan" is refused as no number at all. "gate open" and "draw dim" complain about the
// argument, although this runner has neither a gate nor a renderer, so the argument is checked
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptReplies,
    ::testing::Values(
        ReplyCase{"wait 0.5", "ok"}, ReplyCase{"wait 0", "ok"}, ReplyCase{"  down  10 20 ", "ok"},
        ReplyCase{"move -5 800.5", "ok"}, ReplyCase{"up 1 2", "ok"}, ReplyCase{"tap 512 384", "ok"},
        ReplyCase{"drag 0 0 100 0 0.25", "ok"}, ReplyCase{"key back", "ok"}, ReplyCase{"shot a.png", "ok"},
        ReplyCase{"sounds -", "ok"}, ReplyCase{"calls -", "ok"}, ReplyCase{"seed 42", "ok"},
        ReplyCase{"debug off", "ok"}, ReplyCase{"progress -", "ok"}, ReplyCase{"live -", "ok"},
        ReplyCase{"draw off", "error: no renderer: frames draw nothing anyway"},
        ReplyCase{"draw dim", "error: draw: takes on or off, not \"dim\""}, ReplyCase{"quit", "ok"}, ReplyCase{"", "ok"}, ReplyCase{"# a comment", "ok"},
        ReplyCase{"debug loud", "error: debug: takes on or off, not \"loud\""},
        ReplyCase{"jump 1 2", "error: unknown command \"jump\""},
        ReplyCase{"wait", "error: wait takes SECONDS"},
        ReplyCase{"wait -1", "error: wait: SECONDS must be from 0 to 3600"},
        ReplyCase{"wait 1e12", "error: wait: SECONDS must be from 0 to 3600"},
        ReplyCase{"wait soon", "error: \"soon\" is not a number"},
        ReplyCase{"wait nan", "error: \"nan\" is not a number"},
        ReplyCase{"tap 1", "error: tap takes X Y"},
        ReplyCase{"tap 1 2 3", "error: tap takes X Y"},
        ReplyCase{"down 1 y", "error: \"y\" is not a number"},
        ReplyCase{"drag 0 0 1 1", "error: drag takes X1 Y1 X2 Y2 SECONDS"},
        ReplyCase{"drag 0 0 1 1 -2", "error: drag: SECONDS must be from 0 to 3600"},
        ReplyCase{"key home", "error: key: only \"back\" is known, not \"home\""},
        ReplyCase{"shot a.jpg", "error: shot: the file name must end in .png"},
        ReplyCase{"dump", "error: dump takes FILE.json or -"},
        ReplyCase{"seed -3", "error: seed: \"-3\" is not a whole number of 0 or more"},
        ReplyCase{"quit now", "error: quit takes no arguments"},
        ReplyCase{"gate pass", "error: this host has no grown-up gate"},
        ReplyCase{"gate open", "error: gate: takes pass or refuse, not \"open\""},
        ReplyCase{"dump /no/such/folder/x.json", "error: cannot write \"/no/such/folder/x.json\": No such file or directory"}));

// Coordinates arrive as written, with y not turned over. A tap is a down and an up at the same
// point, and the back key reaches the listener as code 6 on release.
TEST_F(ScriptRunnerTest, TouchesArriveInWindowCoordinatesBeforeTheReply) {
    run("tap 100 200\ndown 10 10\nmove 20 10\nup 30 10\nkey back\n");
    EXPECT_EQ(events, (std::vector<std::string>{"down 100,200", "up 100,200", "down 10,10", "move 20,10", "up 30,10",
                                                "key 6"}));
}

TEST_F(ScriptRunnerTest, DragMovesEveryFrameAlongTheLine) {
    // At 60 frames a second 0.0667 s holds four frames, so each moves by a quarter of the way:
    // 40/4 = 10 and 80/4 = 20. The fourth move lands on the end point, and the up follows there.
    run("drag 0 0 40 80 0.0667\n"); // four frames
    EXPECT_EQ(events, (std::vector<std::string>{"down 0,0", "move 10,20", "move 20,40", "move 30,60", "move 40,80",
                                                "up 40,80"}));
}

TEST_F(ScriptRunnerTest, WaitRunsTheFramesThatFit) {
    // The frame from `SetUp` is already counted, so only the difference is compared: 1.5 s at 60
    // frames a second makes 90.
    const auto before = app.stage().frameCount();
    run("wait 1.5\n");
    EXPECT_EQ(app.stage().frameCount() - before, 90u);
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndErrorsDoNotStopIt) {
    const auto lines = run("bogus\ntap 1 1\nquit\ntap 2 2\n");
    // Four lines went in and three answers come out: the error, the tap and the quit itself.
    EXPECT_EQ(lines, (std::vector<std::string>{"error: unknown command \"bogus\"", "ok", "ok"}));
    // The good lines after the error, quit included, do not bring the exit code back to 0.
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(events.size(), 2u); // the tap after quit never ran
}

TEST_F(ScriptRunnerTest, ALineOverTheLimitIsRefusedWithItsStartAndTheNextLineRuns) {
    // Ten bytes over the limit. The line of 'y' below has exactly the limit's length and is still
    // read as a command, which fails only because it is unknown.
    const std::string huge(script::kMaxScriptLine + 10, 'x');
    const auto lines = run("tap 1 1\n" + huge + "\ntap 2 2\n" + std::string(script::kMaxScriptLine, 'y') + "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ok");
    // Only the first 80 bytes are quoted, so a huge line cannot make a huge reply; the dots after
    // the quote mark the cut.
    EXPECT_EQ(lines[1], "error: line longer than 65536 bytes: \"" + std::string(80, 'x') + "\"...");
    EXPECT_EQ(lines[2], "ok");
    EXPECT_EQ(lines[3], "error: unknown command \"" + std::string(80, 'y') + "\"...");
    // Two taps with two events each: both ran, one before and one after the refused line.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(ScriptRunnerTest, AnEndlessLineIsAnsweredWithoutHoldingIt) {
    // Zero bytes without a newline, four times the limit: one answer.
    const auto lines = run(std::string(4 * script::kMaxScriptLine, '\0'));
    // The end of the input finishes the line, and what lies past the limit is not taken for
    // further lines.
    ASSERT_EQ(lines.size(), 1u);
    std::string zeros;
    // Each zero byte shows as the four characters \x00. The cut at 80 counts bytes before they are
    // escaped, so 320 characters are printed.
    for (int i = 0; i < 80; ++i) zeros += "\\x00";
    EXPECT_EQ(lines[0], "error: line longer than 65536 bytes: \"" + zeros + "\"...");
}

TEST_F(ScriptRunnerTest, RepliesShowControlBytesAsEscapes) {
    // Holds an escape character, a byte above ASCII and a delete in one command, and a control
    // byte inside a file name, so both kinds of error text are covered.
    const auto lines = run(std::string("bogus\x1b[2J\xff\x7f\n") + "dump /no/such/folder/\x01.json\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "error: unknown command \"bogus\\x1B[2J\\xFF\\x7F\"");
    // Holds for signed and unsigned char alike: 0xFF is either negative and fails the first
    // comparison, or 255 and fails the second.
    for (const auto& line : lines)
        for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
}

TEST_F(ScriptRunnerTest, DumpPrintsTheSceneOnOneLineBeforeItsReply) {
    auto* sprite = engine::Sprite::create();
    sprite->setName("star");
    // Added after `SetUp`, so the dump has to show the scene as it stands when the line runs.
    app.scene()->addChild(sprite);
    const auto lines = run("dump -\n");
    ASSERT_EQ(lines.size(), 2u);
    // `rfind` with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(lines[0].rfind("{\"class\":\"Scene\"", 0), 0u);
    EXPECT_NE(lines[0].find("\"name\":\"star\""), std::string::npos);
    EXPECT_EQ(lines[1], "ok");
}

TEST_F(ScriptRunnerTest, SoundsAndCallsReportWhatHappenedSinceTheLastAsk) {
    // The calls are made directly, outside any script; the runner still reports them because it
    // was given this same `audio` and bridge.
    audio.playMusic("start.mp3");
    const auto id = audio.playEffect("penshui.mp3", true);
    audio.stopEffect(id);
    audio.setMusicVolume(0);
    engine::HostBridge::shared().defineVoidMethod(engine::kHostHelperClass, "showMessage", [] {});
    engine::HostBridge::shared().callStaticVoid(engine::kHostHelperClass, "showMessage");

    // Each report is asked for twice: the first ask hands over what has gathered, the second finds
    // nothing new and prints "[]".
    const auto lines = run("sounds -\ncalls -\nsounds -\ncalls -\n");
    // The first four literals have no comma between them and join into one string, the whole
    // sounds report on a single line. `stopEffect` was given only an id, yet its entry names the
    // file that the id was playing.
    const std::vector<std::string> expected = {
        "[{\"call\":\"playMusic\",\"file\":\"start.mp3\",\"loop\":true},"
        "{\"call\":\"playEffect\",\"file\":\"penshui.mp3\",\"id\":1,\"loop\":true},"
        "{\"call\":\"stopEffect\",\"file\":\"penshui.mp3\",\"id\":1},"
        "{\"call\":\"musicVolume\",\"volume\":0}]",
        "ok", "[\"showMessage\"]", "ok", "[]", "ok", "[]", "ok"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ScriptRunnerTest, ProgressAndLiveReportTheRunAsItIsNow) {
    // These are static values, shared by all tests in the process.
    progress::GameOther::_quqiCount = 3;
    progress::StartScene::isAllClean = true;
    progress::StartScene::panziNodeVector = {7, 9};
    auto* sprite = engine::Sprite::create();
    app.scene()->addChild(sprite);
    const auto lines = run("progress -\nlive -\n");
    // Put back before the first check, since a failing ASSERT returns at once and would leave them
    // set for the next test.
    progress::GameOther::_quqiCount = 0;
    progress::StartScene::isAllClean = false;
    progress::StartScene::panziNodeVector.clear();

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\"isAllClean\":true,\"isInArray\":false"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"_quqiCount\":3"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"panziNodeVector\":[7,9]"), std::string::npos) << lines[0];
    // Counted after the run but still equal to the reported number, as no node is made or freed in
    // between.
    const std::string nodes = "\"nodes\":" + std::to_string(engine::LiveCount<engine::Node>::now());
    EXPECT_EQ(lines[2].rfind("{" + nodes + ",", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("\"sceneNodes\":2}"), std::string::npos) << lines[2]; // the scene and its sprite
}

TEST_F(ScriptRunnerTest, SetGivesTheRunAFlagOrAFoodCounter) {
    const auto lines = run("set isFoodEnough 1\nset _chayeCount 4\nset _chayeCount 10\nset isAllClean 2\n"
                           "set isRich 1\nset _quqiCount x\nprogress -\n");
    // The results are copied out and the static values put back before the ASSERT below can leave
    // the test.
    const bool food = progress::StartScene::isFoodEnough;
    const int tea = progress::GameOther::_chayeCount;
    progress::StartScene::isFoodEnough = false;
    progress::GameOther::_chayeCount = 0;
    EXPECT_TRUE(food);
    // The later "set _chayeCount 10" was refused and left the 4 in place.
    EXPECT_EQ(tea, 4);
    // Six answers to the set lines, then the progress report and its "ok".
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "ok");
    EXPECT_EQ(lines[1], "ok");
    EXPECT_EQ(lines[2], "error: set: _chayeCount is from 0 to 9");
    EXPECT_EQ(lines[3], "error: set: isAllClean is 0 or 1");
    EXPECT_EQ(lines[4], "error: set: no flag or food counter \"isRich\"");
    EXPECT_EQ(lines[5], "error: set: \"x\" is not a whole number");
    EXPECT_NE(lines[6].find("\"isFoodEnough\":true"), std::string::npos) << lines[6];
}

TEST_F(ScriptRunnerTest, ReportsGoToFilesAndShotsToTheRenderer) {
    support::TempFolder temp;
    const auto file = (temp.path() / "scene.json").string();
    // With a file name in place of "-" the report goes to the file, and only the "ok" is printed.
    EXPECT_EQ(run("dump " + file + "\nshot " + (temp.path() / "a.png").string() + "\n"),
              (std::vector<std::string>{"ok", "ok"}));
    EXPECT_TRUE(std::filesystem::file_size(file) > 10);
    // The path reaches the shot callback just as the script wrote it.
    EXPECT_EQ(shots, (std::vector<std::string>{(temp.path() / "a.png").string()}));
}

TEST_F(ScriptRunnerTest, DebugTurnsDebugLinesOnAndOff) {
    std::vector<std::string> logged;
    // The sink is global and keeps a reference to `logged`, so it has to be taken away again
    // before this test returns.
    engine::setLogSink([&](engine::LogPriority, const std::string&, const std::string& m) { logged.push_back(m); });
    run("debug on\n");
    engine::log(engine::LogPriority::Debug, "t", "seen");
    run("debug off\n");
    // Sent while the sink is still set, so its absence from `logged` comes from "debug off" alone.
    engine::log(engine::LogPriority::Debug, "t", "not seen");
    engine::setLogSink({});
    EXPECT_EQ(logged, (std::vector<std::string>{"seen"}));
}

TEST_F(ScriptRunnerTest, SeedMakesTheRandomNumbersRepeat) {
    run("seed 7\n");
    const int first = engine::Random::shared().between(0, 1000000);
    // Without this second seed the next draw would simply be the following number of the sequence.
    // The range of a million makes an equal draw by chance very unlikely.
    run("seed 7\n");
    EXPECT_EQ(engine::Random::shared().between(0, 1000000), first);
}

} // namespace
} // namespace host::test
