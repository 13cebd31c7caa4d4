/*
 * Turns one line of a script into a typed Command without running it. parseLine splits the line at
 * white space, finds the first word in a fixed table, checks how many words follow, and lets the
 * table entry build the value from them. A refusal comes back as Error, an alternative of the same
 * variant, so the caller has a single result to look at. The count is checked before the build
 * functions run, which is why they index their words without testing the size.
 */
#include "host/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/formats/Messages.h"

namespace host::script {

namespace {

using Words = std::vector<std::string>;

// A word of the line in an error: its start only, escaped.
std::string shown(const std::string& word) { return engine::formats::quotedStart(word); }

// One command's row in the table. count is how many words must follow the command; build gets the
// whole line's words, with the command itself at index 0.
struct Grammar {
    const char* arguments; // as the error message shows them
    std::size_t count;
    std::function<Command(const Words&)> build;
};

// The whole word must be used up: "12px" stops at the p and is refused, and so is "+3", as
// from_chars takes no leading plus. It does read "inf" and "nan", which isfinite turns away. The
// locale plays no part, so the decimal mark is a point.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads every word after the command as a number; the first that is not
// one becomes the error.
std::variant<std::vector<double>, Error> numbers(const Words& words) {
    std::vector<double> values;
    // Starts at 1 to pass over the command word: "down 10 20" gives 10 and 20.
    for (std::size_t i = 1; i < words.size(); ++i) {
        double v = 0;
        if (!parseNumber(words[i], v)) return Error{shown(words[i]) + " is not a number"};
        values.push_back(v);
    }
    return values;
}

// Calls build only when all the arguments are numbers; otherwise the Error itself becomes the
// Command. The vector is as long as the command's count in the table, so a build function may use
// n[0] up to n[count - 1].
Command withNumbers(const Words& words, const std::function<Command(const std::vector<double>&)>& build) {
    auto parsed = numbers(words);
    if (auto* error = std::get_if<Error>(&parsed)) return *error;
    return build(std::get<std::vector<double>>(parsed));
}

Command finger(Finger::Phase phase, const Words& words) {
    return withNumbers(words, [phase](const auto& n) { return Finger{phase, {float(n[0]), float(n[1])}}; });
}

// An hour of frames at most: a script never means more, and the frame count
// must stay a small whole number.
bool validDuration(double seconds) { return seconds >= 0 && seconds <= 3600; }

// The text must be longer than the tail, so a bare ".png" is refused. The size test comes first
// because the subtraction after it would wrap round for a shorter text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A switch: the one word after the command is "on" or "off".
template <class Switch>
Command onOff(const Words& words) {
    if (words[1] != "on" && words[1] != "off") return Error{words[0] + ": takes on or off, not " + shown(words[1])};
    return Switch{words[1] == "on"};
}

// Built on the first call and kept for the later ones. A new command needs a row here, an
// alternative in Command and a branch in ScriptRunner::execute.
const std::map<std::string, Grammar, std::less<>>& grammar() {
    static const std::map<std::string, Grammar, std::less<>> table = {
        {"wait", {"SECONDS", 1, [](const Words& w) {
             // The return type is spelled out because the two returns differ, Error and Wait; a
             // lambda cannot deduce one type from both.
             return withNumbers(w, [](const auto& n) -> Command {
                 if (!validDuration(n[0])) return Error{"wait: SECONDS must be from 0 to 3600"};
                 return Wait{n[0]};
             });
         }}},
        {"down", {"X Y", 2, [](const Words& w) { return finger(Finger::Phase::Down, w); }}},
        {"move", {"X Y", 2, [](const Words& w) { return finger(Finger::Phase::Move, w); }}},
        {"up", {"X Y", 2, [](const Words& w) { return finger(Finger::Phase::Up, w); }}},
        {"tap", {"X Y", 2, [](const Words& w) {
             return withNumbers(w, [](const auto& n) { return Tap{{float(n[0]), float(n[1])}}; });
         }}},
        {"drag", {"X1 Y1 X2 Y2 SECONDS", 5, [](const Words& w) {
             return withNumbers(w, [](const auto& n) -> Command {
                 if (!validDuration(n[4])) return Error{"drag: SECONDS must be from 0 to 3600"};
                 return Drag{{float(n[0]), float(n[1])}, {float(n[2]), float(n[3])}, n[4]};
             });
         }}},
        {"key", {"back", 1, [](const Words& w) -> Command {
             if (w[1] != "back") return Error{"key: only \"back\" is known, not " + shown(w[1])};
             return KeyBack{};
         }}},
        {"shot", {"FILE.png", 1, [](const Words& w) -> Command {
             if (!endsWith(w[1], ".png")) return Error{"shot: the file name must end in .png"};
             return Shot{w[1]};
         }}},
        {"dump", {"FILE.json or -", 1, [](const Words& w) { return Report{Report::What::Scene, w[1]}; }}},
        {"sounds", {"FILE or -", 1, [](const Words& w) { return Report{Report::What::Sounds, w[1]}; }}},
        {"calls", {"FILE or -", 1, [](const Words& w) { return Report{Report::What::Calls, w[1]}; }}},
        {"progress", {"FILE or -", 1, [](const Words& w) { return Report{Report::What::Progress, w[1]}; }}},
        {"set", {"NAME VALUE", 2, [](const Words& w) -> Command {
             int value = 0;
             const std::string& t = w[2];
             // "1.5" stops at the point and "99999999999" is out of range for an int, so both are
             // refused. Whether the name is known and the value fits it is left to setProgress.
             const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
             if (ec != std::errc() || ptr != t.data() + t.size()) return Error{"set: " + shown(t) + " is not a whole number"};
             return SetProgress{w[1], value};
         }}},
        {"live", {"FILE or -", 1, [](const Words& w) { return Report{Report::What::Live, w[1]}; }}},
        {"seed", {"N", 1, [](const Words& w) -> Command {
             std::uint64_t seed = 0;
             const std::string& t = w[1];
             // An unsigned type takes no minus sign, so "-1" is refused, while the full 64-bit
             // range up to 18446744073709551615 is accepted.
             const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), seed);
             if (ec != std::errc() || ptr != t.data() + t.size()) return Error{"seed: " + shown(t) + " is not a whole number of 0 or more"};
             return Seed{seed};
         }}},
        {"debug", {"on or off", 1, [](const Words& w) { return onOff<DebugLog>(w); }}},
        {"draw", {"on or off", 1, [](const Words& w) { return onOff<Drawing>(w); }}},
        {"gate", {"pass or refuse", 1, [](const Words& w) -> Command {
             if (w[1] != "pass" && w[1] != "refuse") return Error{"gate: takes pass or refuse, not " + shown(w[1])};
             return Gate{w[1] == "pass"};
         }}},
        {"quit", {"", 0, [](const Words&) { return Quit{}; }}},
    };
    return table;
}

} // namespace

Command parseLine(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    // The stream never yields an empty word, so words[0][0] exists once there is a word. Only a #
    // that starts the line makes a comment: "quit # end" counts two arguments and is an error.
    if (words.empty() || words[0][0] == '#') return Nothing{};

    const auto it = grammar().find(words[0]);
    if (it == grammar().end()) return Error{"unknown command " + shown(words[0])};
    const Grammar& g = it->second;
    // Words are split at white space with no quoting, so "shot my room.png" has two arguments and
    // is refused; a file name cannot hold a space.
    if (words.size() - 1 != g.count) {
        if (g.count == 0) return Error{words[0] + " takes no arguments"};
        return Error{words[0] + " takes " + g.arguments};
    }
    return g.build(words);
}

} // namespace host::script
