/*
 * Reads script lines one character at a time up to a fixed length, and words the error for a line
 * that goes beyond it.
 */
#include "host/ScriptLines.h"

#include <istream>
#include <limits>

#include "engine/formats/Messages.h"

namespace host::script {

LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    for (;;) {
        const auto c = in.get();
        // A last line without a newline still counts as a line; the End comes with the next call.
        if (c == std::char_traits<char>::eof()) return line.empty() && in.eof() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        // Reached only when one more character follows that is no newline, so a line of exactly
        // 65536 bytes passes. That character goes back for skipRestOfLine to pass over.
        if (line.size() == kMaxScriptLine) {
            in.unget();
            return LineRead::TooLong;
        }
        line += static_cast<char>(c);
    }
}

void skipRestOfLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

std::string tooLongMessage(const std::string& start) {
    return "line longer than " + std::to_string(kMaxScriptLine) + " bytes: " + engine::formats::quotedStart(start);
}

} // namespace host::script
