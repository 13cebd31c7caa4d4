#pragma once
// The run's progress as one line of JSON, for scripted runs that check
// what a player has achieved without reading the screens: the party's four
// flags and the sound switch, the five food counters, the room last built,
// and the remembered food and decoration (node tags by list); and setting a
// flag or a counter, for scripts that start a run as if the player had got
// that far.

#include <optional>
#include <string>

namespace host {

std::string progressJson();

// Sets a party flag (0 or 1) or a food counter (0 to 9) by its name in the
// report; the message says what is wrong, if anything.
std::optional<std::string> setProgress(const std::string& name, int value);

} // namespace host
