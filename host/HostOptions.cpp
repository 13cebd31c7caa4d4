#include "host/HostOptions.h"

#include <charconv>

namespace host {

namespace {

std::optional<int> parseCount(const std::string& text, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value > most) return std::nullopt;
    return value;
}

// "WxH" with both sides between 1 and 16384.
bool parseWindowSize(const std::string& text, HostOptions& options) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    constexpr int kLargest = 16384;
    const auto w = parseCount(text.substr(0, x), kLargest);
    const auto h = parseCount(text.substr(x + 1), kLargest);
    if (!w || !h || *w == 0 || *h == 0) return false;
    options.windowWidth = *w;
    options.windowHeight = *h;
    options.windowGiven = true;
    return true;
}

} // namespace

std::variant<HostOptions, std::string> parseHostOptions(const std::vector<std::string>& args) {
    HostOptions options;
    bool scriptGiven = false;
    bool picturesGiven = false;
    bool audioGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--window" || arg == "--assets" || arg == "--reward-ready" ||
                                arg == "--script" || arg == "--pictures" || arg == "--audio";
        if (takesValue && i + 1 >= args.size()) return arg + " needs a value";
        const std::string value = takesValue ? args[++i] : std::string();
        if (arg == "--window") {
            if (!parseWindowSize(value, options)) return "--window takes WIDTHxHEIGHT, for example 1024x768";
        } else if (arg == "--assets") {
            if (value.empty()) return "--assets needs a folder";
            options.assets = value;
        } else if (arg == "--reward-ready") {
            options.rewardReady = parseCount(value, 1 << 30);
            if (!options.rewardReady) return "--reward-ready takes a count of 0 or more";
        } else if (arg == "--script") {
            if (value.empty()) return "--script needs a file, or - for standard input";
            options.script = value;
            scriptGiven = true;
        } else if (arg == "--pictures") {
            if (value.empty()) return "--pictures needs a folder";
            options.pictures = value;
            picturesGiven = true;
        } else if (arg == "--audio") {
            if (value != "record" && value != "dummy") return "--audio takes record or dummy";
            options.audio = value == "dummy" ? HeadlessAudio::Dummy : HeadlessAudio::Recorded;
            audioGiven = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            return "unknown option \"" + arg + "\" (try --help)";
        }
    }
    if ((scriptGiven || picturesGiven || audioGiven) && !options.headless) {
        return "--script, --pictures and --audio need --headless";
    }
    if (options.mute && options.audio == HeadlessAudio::Dummy) return "--mute and --audio dummy contradict each other";
    return options;
}

std::string usageText() {
    return "Usage: witchparty [OPTIONS]\n"
           "Witch Party, a party game for children.\n"
           "\n"
           "  --window WxH         window size in pixels (default 1024x768)\n"
           "  --fullscreen         fill the screen\n"
           "  --mute               no sound (no audio device is opened)\n"
           "  --no-vsync           swap frames without waiting for the display (still 60 a second)\n"
           "  --assets DIR         the asset folder (default: \"assets\" beside the program, else the\n"
           "                       installed one in share/witchparty)\n"
           "  --reward-ready COUNT report a ready rewarded video at start-up\n"
           "  --headless           render offscreen on a fixed 60 Hz clock, driven by a script\n"
           "  --script FILE        with --headless: the script to run, - for standard input (default)\n"
           "  --pictures DIR       with --headless: where photos go (default: a new temporary folder)\n"
           "  --audio MODE         with --headless: record (default: sounds are only recorded) or\n"
           "                       dummy (the real mixer decodes and plays them on SDL's dummy driver)\n"
           "  --verbose            debug log lines too\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}

} // namespace host
