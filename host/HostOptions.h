#pragma once
// The command line of the desktop host `witchparty`.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// How a headless run treats sound. Either way every call is recorded for
// the script's `sounds`.
enum class HeadlessAudio {
    Recorded, // nothing is decoded or played
    Dummy,    // the real mixer decodes and plays every sound on SDL's dummy audio driver
};

struct HostOptions {
    int windowWidth = 1024;
    int windowHeight = 768;
    bool windowGiven = false;         // --window was given; else the window fits the display (host/WindowFit.h)
    bool fullscreen = false;
    bool mute = false;                // no audio device is opened: silence
    bool vsync = true;                // a window's buffer swaps wait for the display's refresh
    std::string assets;               // asset root; empty: looked for (host/AssetSearch.h)
    std::optional<int> rewardReady;   // report a ready rewarded video with this count at start-up
    bool headless = false;            // offscreen, on the deterministic clock
    std::string script = "-";         // headless: script file, "-" for standard input
    std::string pictures;             // headless: photo folder; empty means a new temporary one
    HeadlessAudio audio = HeadlessAudio::Recorded; // headless: --audio record|dummy
    bool verbose = false;             // debug log lines too
    bool help = false;
    bool version = false;
};

// The largest side --window takes, as SDL makes no larger window; the GPU
// may allow less (checked once its context exists).
inline constexpr int kLargestWindowSide = 16384;

// Parses the arguments after the program name (getopt_long: "--name value"
// and "--name=value"; -h and -V). Gives the options, or a
// one-line message saying what is wrong.
std::variant<HostOptions, std::string> parseHostOptions(const std::vector<std::string>& args);

// The --help text.
std::string usageText();

} // namespace host
