#include "host/HostOptions.h"

#include <getopt.h>

#include <charconv>
#include <limits>

namespace host {

namespace {

// from_chars stops at the first character that is no digit, so "12a" leaves ptr short of the end
// and is refused. An empty text, a leading space or a "+" fails, as does a number too big for int.
// "-1" does parse, and falls to the check for negatives.
std::optional<int> parseCount(const std::string& text, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value > most) return std::nullopt;
    return value;
}

// A side of "WxH": digits only; a number too long for the type counts as huge.
std::optional<long long> parseSide(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    long long value = 0;
    const auto ec = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    return ec == std::errc::result_out_of_range ? std::numeric_limits<long long>::max() : value;
}

// "WxH", both sides from 1 to kLargestWindowSide.
std::optional<std::string> parseWindowSize(const std::string& text, HostOptions& options) {
    const auto x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : parseSide(text.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : parseSide(text.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0) return "--window takes WIDTHxHEIGHT, for example 1024x768";
    if (*w > kLargestWindowSide || *h > kLargestWindowSide) {
        return "--window " + text + " is too large: at most " + std::to_string(kLargestWindowSide) + " pixels a side";
    }
    options.windowWidth = static_cast<int>(*w);
    options.windowHeight = static_cast<int>(*h);
    options.windowGiven = true;
    return std::nullopt;
}

// getopt_long's codes of the long options. Those with a short form have a
// code of their own too, so that a code below kWindow is always a short option.
enum Code : int {
    kWindow = 256,
    kFullscreen,
    kMute,
    kNoVsync,
    kAssets,
    kRewardReady,
    kHeadless,
    kScript,
    kPictures,
    kAudio,
    kVerbose,
    kHelp,
    kVersion,
};

constexpr option kOptions[] = {
    {"window", required_argument, nullptr, kWindow},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"mute", no_argument, nullptr, kMute},
    {"no-vsync", no_argument, nullptr, kNoVsync},
    {"assets", required_argument, nullptr, kAssets},
    {"reward-ready", required_argument, nullptr, kRewardReady},
    {"headless", no_argument, nullptr, kHeadless},
    {"script", required_argument, nullptr, kScript},
    {"pictures", required_argument, nullptr, kPictures},
    {"audio", required_argument, nullptr, kAudio},
    {"verbose", no_argument, nullptr, kVerbose},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};
// "+": the options end at the first word that is none; ":": a missing value
// is told apart from an unknown option.
constexpr char kShortOptions[] = "+:hV";

// The option's name as the user writes it, for messages ("--window", "-V").
std::string optionName(int code) {
    for (const option& o : kOptions) {
        if (o.name && o.val == code) return std::string("--") + o.name;
    }
    return std::string("-") + static_cast<char>(code);
}

// Why getopt_long refused the word `word`: a short option it does not know
// (`shortOption`), a value given to a long option that takes none, or a long
// option it does not know.
std::string refused(int shortOption, const std::string& word) {
    if (shortOption > 0 && shortOption < kWindow) {
        return std::string("unknown option \"-") + static_cast<char>(shortOption) + "\" (try --help)";
    }
    const auto equals = word.find('=');
    if (word.starts_with("--") && equals != std::string::npos) {
        const std::string name = word.substr(2, equals - 2);
        for (const option& o : kOptions) {
            if (o.name && o.name == name && o.has_arg == no_argument) return "--" + name + " takes no value";
        }
    }
    return "unknown option \"" + word + "\" (try --help)";
}

// Applies one option and its value; gives what is wrong with it, if anything.
std::optional<std::string> apply(int code, const std::string& value, HostOptions& options) {
    switch (code) {
    case kWindow: return parseWindowSize(value, options);
    case kAssets:
        if (value.empty()) return "--assets needs a folder";
        options.assets = value;
        break;
    case kRewardReady:
        options.rewardReady = parseCount(value, 1 << 30);
        if (!options.rewardReady) return "--reward-ready takes a count of 0 or more";
        break;
    case kScript:
        if (value.empty()) return "--script needs a file, or - for standard input";
        options.script = value;
        break;
    case kPictures:
        if (value.empty()) return "--pictures needs a folder";
        options.pictures = value;
        break;
    case kAudio:
        if (value != "record" && value != "dummy") return "--audio takes record or dummy";
        options.audio = value == "dummy" ? HeadlessAudio::Dummy : HeadlessAudio::Recorded;
        break;
    case kFullscreen: options.fullscreen = true; break;
    case kMute: options.mute = true; break;
    case kNoVsync: options.vsync = false; break;
    case kHeadless: options.headless = true; break;
    case kVerbose: options.verbose = true; break;
    case 'h':
    case kHelp: options.help = true; break;
    case 'V':
    case kVersion: options.version = true; break;
    }
    return std::nullopt;
}

} // namespace

std::variant<HostOptions, std::string> parseHostOptions(const std::vector<std::string>& args) {
    // getopt_long reads a C argument vector; these copies outlive the parse.
    std::vector<std::string> words = {"witchparty"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    HostOptions options;
    bool headlessOnly = false; // --script, --pictures or --audio given
    opterr = 0;                // the messages are ours
    optind = 0;                // a parse from the start (glibc: also forgets the last one)
    for (int code; (code = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr)) != -1;) {
        if (code == ':') return optionName(optopt) + " needs a value";
        if (code == '?') return refused(optopt, words[static_cast<std::size_t>(optind - 1)]);
        if (const auto problem = apply(code, optarg ? optarg : "", options)) return *problem;
        headlessOnly = headlessOnly || code == kScript || code == kPictures || code == kAudio;
    }
    if (optind < argc) return "unexpected argument \"" + words[static_cast<std::size_t>(optind)] + "\" (try --help)";
    if (headlessOnly && !options.headless) return "--script, --pictures and --audio need --headless";
    if (options.mute && options.audio == HeadlessAudio::Dummy) return "--mute and --audio dummy contradict each other";
    return options;
}

std::string usageText() {
    return "Usage: witchparty [OPTIONS]\n"
           "Witch Party, a party game for children.\n"
           "Each option with a value is also written --name=value.\n"
           "\n"
           "  --window WxH         window size in pixels (default 1024x768)\n"
           "  --fullscreen         fill the screen\n"
           "  --mute               no sound (no audio device is opened)\n"
           "  --no-vsync           swap frames without waiting for the display (still 60 a second)\n"
           "  --assets DIR         the asset folder (default: \"assets\" beside the program, else the\n"
           "                       installed one in share/games/witchparty)\n"
           "  --reward-ready COUNT report a ready rewarded video at start-up\n"
           "  --headless           render offscreen on a fixed 60 Hz clock, driven by a script\n"
           "  --script FILE        with --headless: the script to run, - for standard input (default)\n"
           "  --pictures DIR       with --headless: where photos go (default: a new temporary folder)\n"
           "  --audio MODE         with --headless: record (default: sounds are only recorded) or\n"
           "                       dummy (the real mixer decodes and plays them on SDL's dummy driver)\n"
           "  --verbose            debug log lines too\n"
           "  -h, --help           show this text\n"
           "  -V, --version        show the version\n";
}

} // namespace host
