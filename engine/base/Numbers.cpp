#include "engine/base/Numbers.h"

#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

bool readDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
#else
    // The browser build's C++ library reads no floating-point numbers with
    // from_chars: strtod reads them, kept to from_chars's forms (its locale
    // is always "C" there).
    const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digits) return false;
    const char first = text[digits];
    const bool hexadecimal = text.substr(digits, 2) == "0x" || text.substr(digits, 2) == "0X";
    if (!(first == '.' || (first >= '0' && first <= '9') || first == 'i' || first == 'I' || first == 'n' ||
          first == 'N') ||
        hexadecimal) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
#endif
}

} // namespace engine
