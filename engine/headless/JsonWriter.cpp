/*
 * Builds the text by appending to one string. Each value and opening bracket first calls separate,
 * which decides on a comma from two pieces of state: a stack with one flag per open bracket, and a
 * mark that a key was just written.
 */
#include "engine/headless/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace engine {

void JsonWriter::separate() {
    // A value after its key takes no comma: in {"a":1,"b":2} the comma comes from writing key b,
    // and the 2 only clears the mark.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::open(char bracket) {
    // The comma belongs to the enclosing bracket, so it is settled before the new level is pushed.
    separate();
    out_ += bracket;
    first_.push_back(true);
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    if (!first_.empty()) first_.pop_back();
}

JsonWriter& JsonWriter::beginObject() { open('{'); return *this; }
JsonWriter& JsonWriter::endObject() { close('}'); return *this; }
JsonWriter& JsonWriter::beginArray() { open('['); return *this; }
JsonWriter& JsonWriter::endArray() { close(']'); return *this; }

JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    out_ += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += ch;
            }
        }
    }
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    if (!std::isfinite(number)) {
        out_ += "null";
        return *this;
    }
    char text[32];
    // Nine significant digits bring any float back exactly, while a double may be rounded: 0.1f
    // widened prints as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", number);
    out_ += text;
    return *this;
}

} // namespace engine
