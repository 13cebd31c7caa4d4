/*
 * Formats numbers and file text for log lines; quoted and printable differ only in the flag they
 * pass to escaped, and quotedStart cuts before it quotes.
 */
#include "engine/formats/Messages.h"

#include <cstdio>

namespace engine::formats {

std::string showNumber(double v) {
    char text[32];
    // %g keeps six significant digits: 1234567 becomes 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

namespace {

// Bytes outside printable ASCII as \xNN escapes; with `quotes`, double
// quotes and backslashes behind a backslash too.
std::string escaped(std::string_view text, bool quotes) {
    std::string out;
    for (const char ch : text) {
        // A plain char may be signed; unsigned, byte 0xE9 compares as 233 and prints as \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (quotes && (c == '"' || c == '\\')) {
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
    return out;
}

} // namespace

std::string quoted(std::string_view text) { return '"' + escaped(text, true) + '"'; }

std::string printable(std::string_view text) { return escaped(text, false); }

std::string quotedStart(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return quoted(text);
    // The limit counts bytes before escaping, so the result can be longer than it.
    return quoted(text.substr(0, limit)) + "...";
}

} // namespace engine::formats
