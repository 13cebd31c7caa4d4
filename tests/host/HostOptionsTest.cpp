// The host's command line: good arguments become options, bad ones one message.

#include <gtest/gtest.h>

#include "host/HostOptions.h"

namespace host::test {
namespace {

using Args = std::vector<std::string>;

// Unwraps the options for tests that expect success. The message after `<<` is evaluated only when
// the check fails, so `std::get<std::string>` does not throw on good options. After a failure the
// caller gets default options, and the test goes on to report its other checks instead of ending
// in an exception.
HostOptions parsed(const Args& args) {
    auto result = parseHostOptions(args);
    EXPECT_TRUE(std::holds_alternative<HostOptions>(result)) << std::get<std::string>(result);
    return std::holds_alternative<HostOptions>(result) ? std::get<HostOptions>(result) : HostOptions{};
}

// No arguments at all is valid input, and each field then keeps its default.
TEST(HostOptions, DefaultsToAWindowOf1024By768WithSound) {
    const HostOptions o = parsed({});
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    EXPECT_FALSE(o.fullscreen || o.mute || o.headless || o.help || o.version);
    EXPECT_TRUE(o.vsync);
    // An empty optional tells "not given" apart from a given count of 0, which the option accepts.
    EXPECT_FALSE(o.rewardReady.has_value());
    EXPECT_TRUE(o.assets.empty());
}

// Gives all the flags in one command line: `--help` and `--version` are noted like the others and
// do not stop the reading of what follows, such as `--no-vsync` at the end.
TEST(HostOptions, ReadsEveryOption) {
    const HostOptions o = parsed({"--window", "800x600", "--fullscreen", "--mute", "--assets", "/a", "--reward-ready",
                                  "3", "--headless", "--script", "run.txt", "--pictures", "/p", "--audio", "record",
                                  "--verbose", "--help", "--version", "--no-vsync"});
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen && o.mute && o.headless && o.verbose && o.help && o.version);
    // The one flag here that turns something off: `vsync` starts as true.
    EXPECT_FALSE(o.vsync);
    EXPECT_EQ(o.audio, HeadlessAudio::Recorded);
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.rewardReady, 3);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.pictures, "/p");
}

// Each value also as --name=value, and the short forms -h and -V.
TEST(HostOptions, ReadsTheEqualsFormAndTheShortForms) {
    // `--mute` is left out because it contradicts `--audio=dummy`, as a row of the table below
    // shows.
    const HostOptions o = parsed({"--window=800x600", "--assets=/a", "--reward-ready=3", "--headless",
                                  "--script=run.txt", "--pictures=/p", "--audio=dummy", "-h", "-V"});
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.rewardReady, 3);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.pictures, "/p");
    EXPECT_EQ(o.audio, HeadlessAudio::Dummy);
    EXPECT_TRUE(o.help && o.version);
    // Short options can share one dash: "-hV" is read letter by letter and sets both.
    EXPECT_TRUE(parsed({"-hV"}).help && parsed({"-hV"}).version);
    // The limit is inclusive: 16384 passes here, while 16385 is refused in the table below. A side
    // of 1 is enough.
    EXPECT_EQ(parsed({"--window=16384x1"}).windowWidth, 16384) << "the largest side SDL makes";
    // A lone "-" is good as the value of `--script`, but a stray word anywhere else. `--headless`
    // comes after the option that needs it, so that need can only be judged once the whole line is
    // read.
    EXPECT_EQ(parsed({"--script=-", "--headless"}).script, "-");
}

// Both defaults can be changed by their own options; the last check does so for the sound.
TEST(HostOptions, HeadlessReadsItsScriptFromStandardInputAndRecordsSoundByDefault) {
    const HostOptions o = parsed({"--headless"});
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.audio, HeadlessAudio::Recorded);
    EXPECT_FALSE(o.verbose);
    EXPECT_EQ(parsed({"--headless", "--audio", "dummy"}).audio, HeadlessAudio::Dummy);
}

// A command line and the exact message for it. The message has no "witchparty: " in front: the
// program's own output carries that, as the tests that start it expect.
struct BadCase {
    Args args;
    const char* message;
};

// Adds nothing to the base; it only ties the parameter type to the tests below.
class BadHostOptions : public ::testing::TestWithParam<BadCase> {};

// The ASSERT has to come first: if the arguments were accepted, `std::get<std::string>` would
// throw instead of reporting a plain failure.
TEST_P(BadHostOptions, GiveOneMessage) {
    const auto result = parseHostOptions(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), GetParam().message);
}

// Rows come in near pairs that fix which message wins. 99999999999 is too big for a 32-bit int and
// still counts as too large, not as badly formed, while 0 and -6 count as badly formed. In "-Vq"
// the V is accepted and only "-q" is named. The rows have no names, so googletest numbers them by
// position, and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadHostOptions,
    ::testing::Values(BadCase{{"--window"}, "--window needs a value"},
                      BadCase{{"--headless", "--script"}, "--script needs a value"},
                      BadCase{{"--window="}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--window=800"}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--window", "16385x600"}, "--window 16385x600 is too large: at most 16384 pixels a side"},
                      BadCase{{"--window=800x99999999999"},
                              "--window 800x99999999999 is too large: at most 16384 pixels a side"},
                      BadCase{{"--mute=yes"}, "--mute takes no value"},
                      BadCase{{"--help=all"}, "--help takes no value"},
                      BadCase{{"-x"}, "unknown option \"-x\" (try --help)"},
                      BadCase{{"-Vq"}, "unknown option \"-q\" (try --help)"},
                      BadCase{{"--colour=red"}, "unknown option \"--colour=red\" (try --help)"},
                      BadCase{{"street"}, "unexpected argument \"street\" (try --help)"},
                      BadCase{{"--mute", "-", "--headless"}, "unexpected argument \"-\" (try --help)"},
                      BadCase{{"--assets="}, "--assets needs a folder"},
                      BadCase{{"--reward-ready="}, "--reward-ready takes a count of 0 or more"},
                      BadCase{{"--window", "800"}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--window", "0x600"}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--window", "800x-6"}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--window", "800x600x2"}, "--window takes WIDTHxHEIGHT, for example 1024x768"},
                      BadCase{{"--reward-ready", "two"}, "--reward-ready takes a count of 0 or more"},
                      BadCase{{"--reward-ready", "-1"}, "--reward-ready takes a count of 0 or more"},
                      BadCase{{"--script", "a.txt"}, "--script, --pictures and --audio need --headless"},
                      BadCase{{"--pictures", "/p"}, "--script, --pictures and --audio need --headless"},
                      BadCase{{"--audio", "dummy"}, "--script, --pictures and --audio need --headless"},
                      BadCase{{"--headless", "--audio", "loud"}, "--audio takes record or dummy"},
                      BadCase{{"--headless", "--mute", "--audio", "dummy"},
                              "--mute and --audio dummy contradict each other"},
                      BadCase{{"--assets", ""}, "--assets needs a folder"},
                      BadCase{{"--colour"}, "unknown option \"--colour\" (try --help)"}));

} // namespace
} // namespace host::test
