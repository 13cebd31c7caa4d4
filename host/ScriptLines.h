#pragma once
// Reading a headless script line by line with a bound on a line's length, so
// that no input (an endless stream without a newline) can make the reader
// hold more than kMaxScriptLine bytes.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace host::script {

inline constexpr std::size_t kMaxScriptLine = 64 * 1024;

enum class LineRead { Line, TooLong, End };

// Reads the next line into `line` (without its newline). TooLong: the line
// holds its first kMaxScriptLine bytes and the rest of it is still unread;
// skipRestOfLine passes over it.
LineRead readLine(std::istream& in, std::string& line);
void skipRestOfLine(std::istream& in);

// The error a line too long for the reader gets: the limit, and the start of
// the line.
std::string tooLongMessage(const std::string& start);

} // namespace host::script
