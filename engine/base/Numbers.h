#pragma once
// Decimal numbers read the same on every platform.

#include <string_view>

namespace engine {

// Reads a number that fills all of `text` ("-12.5", "3e-2", "7"; no blanks,
// no '+', no hexadecimal), as std::from_chars reads a double. False for
// anything else and for numbers out of a double's range.
bool readDouble(std::string_view text, double& out);

} // namespace engine
