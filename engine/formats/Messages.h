#pragma once
// Pieces of the loaders' log lines.

#include <string>

namespace engine::formats {

// A number as a person would write it: 7, 0.5, 1e+30.
std::string showNumber(double v);

} // namespace engine::formats
