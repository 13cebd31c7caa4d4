#pragma once
// The run's progress as one line of JSON, for scripted runs that check
// what a player has achieved without reading the screens: the party's four
// flags and the sound switch, the five food counters, the room last built,
// and the remembered food and decoration (node tags by list). Read only.

#include <string>

namespace host {

std::string progressJson();

} // namespace host
