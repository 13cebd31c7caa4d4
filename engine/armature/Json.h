#pragma once
// A small, strict JSON reader for our data files: objects, arrays, strings,
// numbers, true, false and null, as RFC 8259 defines them. Nesting is
// limited and duplicate keys are refused, so no input can exhaust the stack
// or hide a value behind another.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

inline constexpr int kMaxDepth = 32;

class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Value>;

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    double number() const { return number_; }
    bool boolean() const { return number_ != 0; }
    const std::string& string() const { return string_; }
    const std::vector<Value>& items() const { return items_; }
    // Object members in file order.
    const std::vector<Member>& members() const { return members_; }
    // The member named `key`, or null.
    const Value* find(std::string_view key) const;

    static Value makeNull() { return Value(Kind::Null); }
    static Value makeBool(bool b) { Value v(Kind::Bool); v.number_ = b ? 1 : 0; return v; }
    static Value makeNumber(double d) { Value v(Kind::Number); v.number_ = d; return v; }
    static Value makeString(std::string s) { Value v(Kind::String); v.string_ = std::move(s); return v; }
    static Value makeArray(std::vector<Value> items) { Value v(Kind::Array); v.items_ = std::move(items); return v; }
    static Value makeObject(std::vector<Member> members) { Value v(Kind::Object); v.members_ = std::move(members); return v; }

private:
    explicit Value(Kind k) : kind_(k) {}
    Kind kind_;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

// Name of a kind for messages ("a number", "an object", ...).
const char* kindName(Value::Kind kind);

// The document in `text`, or nullopt with `problem` naming the line, the
// column and the fault.
std::optional<Value> parse(std::string_view text, std::string& problem);

} // namespace engine::json
