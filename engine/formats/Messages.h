#pragma once
// Pieces of the loaders' log lines.

#include <string>
#include <string_view>

namespace engine::formats {

// A number as a person would write it: 7, 0.5, 1e+30.
std::string showNumber(double v);

// Text taken from a file, in double quotes, safe for a log line: quotes,
// backslashes and bytes outside printable ASCII are written as escapes, so a
// name can neither break the line nor hide what it holds.
std::string quoted(std::string_view text);

} // namespace engine::formats
