/*
 * Formats numbers with printf's %g and escapes text byte by byte, so the results can go straight
 * into a log line.
 */
#include "engine/formats/Messages.h"

#include <cstdio>

namespace engine::formats {

std::string showNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // As a signed char a byte such as 0xE9 would be negative and miss the range check below.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + '"';
}

} // namespace engine::formats
