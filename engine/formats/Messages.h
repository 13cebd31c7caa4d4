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

// Text for a line of output as it is, but with bytes outside printable
// ASCII written as escapes (\xNN), so that no byte of it can act on a
// terminal or break the line.
std::string printable(std::string_view text);

// quoted, for text that may be long (a line of input): at most its first
// `limit` bytes, followed by "..." when it was cut.
inline constexpr std::size_t kQuotedStartLimit = 80;
std::string quotedStart(std::string_view text, std::size_t limit = kQuotedStartLimit);

} // namespace engine::formats
