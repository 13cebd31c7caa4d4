#pragma once
// One line of a headless script, parsed. The language:
//   wait SECONDS             run the frames that fit in SECONDS (0 to 3600)
//   down X Y | move X Y | up X Y
//                            a finger goes down, moves, lifts (window
//                            coordinates, origin bottom left)
//   tap X Y                  down, then up one frame later
//   drag X1 Y1 X2 Y2 SECONDS down at the start, a move every frame along the
//                            line, up at the end
//   key back                 the back key, pressed and released
//   shot FILE.png            a screenshot of the window, with alpha
//   dump FILE.json | dump -  the running scene's node tree as JSON
//   sounds FILE | sounds -   the audio calls since the last ask
//   calls FILE | calls -     the host method calls since the last ask
//   progress FILE | progress -
//                            the run's progress: party flags, food counters,
//                            remembered food and decoration
//   set NAME VALUE           sets a party flag (isAllClean, isInArray,
//                            isFoodEnough, isNoFoodAlert: 0 or 1) or a food
//                            counter (_dangaoCount, ...: 0 to 9), as if the
//                            player had got that far
//   live FILE | live -       objects alive now: nodes, textures, all counted
//                            objects, texture memory, nodes in the scene
//   seed N                   seeds the random numbers
//   draw on | draw off       frames draw the scene, or only clear (on at
//                            start); screenshots and photos still draw
//   debug on | debug off     debug log lines go out, or stop (off at start
//                            unless the host runs with --verbose)
//   gate pass | gate refuse  answers the grown-up gate the mail step waits at
//   quit                     ends the run
// Blank lines and lines starting with "#" are no command. A line is at most
// 64 KB long (ScriptLines.h); errors quote at most 80 bytes of a word, and
// bytes outside printable ASCII in a reply are written as \xNN.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Geometry.h"

namespace host::script {

struct Nothing {};
struct Wait { double seconds; };
struct Finger {
    enum class Phase { Down, Move, Up };
    Phase phase;
    engine::Vec2 at;
};
struct Tap { engine::Vec2 at; };
struct Drag {
    engine::Vec2 from, to;
    double seconds;
};
struct KeyBack {};
struct Shot { std::string file; };
// What to report, and where: a file, or "-" for the reply stream.
struct Report {
    enum class What { Scene, Sounds, Calls, Progress, Live };
    What what;
    std::string target;
};
struct Seed { std::uint64_t seed; };
struct SetProgress {
    std::string name;
    int value;
};
struct DebugLog { bool on; };
struct Drawing { bool on; };
struct Gate { bool pass; };
struct Quit {};
// The line is not a valid command; `message` says why.
struct Error { std::string message; };

using Command = std::variant<Nothing, Wait, Finger, Tap, Drag, KeyBack, Shot, Report, Seed, SetProgress, DebugLog,
                             Drawing, Gate, Quit, Error>;

Command parseLine(const std::string& line);

} // namespace host::script
