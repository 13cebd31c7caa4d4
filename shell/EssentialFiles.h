#pragma once
// The files without which the game cannot be played at all: the title's
// layout and the street's, whose houses lead to every room. Any other file
// may be damaged and costs only what it shows; these are checked before the
// game starts.

#include <optional>
#include <string>

// The first of them that is missing or damaged, in one line naming it and
// what is wrong; nullopt when all can be used.
std::optional<std::string> damagedEssentialFile();
