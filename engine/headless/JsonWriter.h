#pragma once
// Writes JSON on one line, with commas and escapes handled. Values are
// written in call order; keys belong inside objects only. The writer does
// not check nesting beyond that: balanced begin/end calls are the caller's job.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // Names the next value of the open object.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(unsigned number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(std::size_t number) { return value(static_cast<std::int64_t>(number)); }
    // Shortest form that reads back the same float; NaN and infinities as null.
    JsonWriter& value(double number);

    // key(name) then value(v).
    template <class T>
    JsonWriter& field(std::string_view name, const T& v) { return key(name).value(v); }

    const std::string& str() const { return out_; }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    std::vector<bool> first_; // per open bracket: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace engine
