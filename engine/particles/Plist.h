#pragma once
// A strict reader for the property lists our particle files use: one
// top-level <dict> of <key>s, each followed by a <real>, <integer>,
// <string>, <true/> or <false/>. An XML declaration, a DOCTYPE and comments
// may appear; nested dictionaries, arrays, data and dates are refused.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::plist {

struct Value {
    enum class Kind { Real, Integer, String, Bool };
    Kind kind = Kind::Real;
    double number = 0; // real, integer, and 1 or 0 for true or false
    std::string text;  // string
};

// Name of a kind for messages ("a real", "a string", ...).
const char* kindName(Value::Kind kind);

using Dict = std::vector<std::pair<std::string, Value>>; // in file order, keys unique

// The dictionary, or nullopt with `problem` naming the line and the fault.
std::optional<Dict> parse(std::string_view text, std::string& problem);

} // namespace engine::plist
