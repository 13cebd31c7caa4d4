#pragma once
// Reads the members of one JSON object into typed values with range checks,
// and refuses members nobody asked for. The first fault is kept in
// `problem`, prefixed with where the object sits ("bone 2 (\"arm\")"); later
// reads then do nothing, so a reader can ask for every field and test once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/Json.h"

namespace engine::json {

class Fields {
public:
    // `object` must outlive the reader.
    Fields(const Value& object, std::string where, std::string& problem);

    bool ok() const { return problem_.empty(); }
    // Each reader leaves `out` as it is when the member is absent, unless
    // `required`; a member of the wrong kind or out of [low, high] fails.
    Fields& number(std::string_view key, float& out, double low, double high, bool required = false);
    Fields& integer(std::string_view key, int& out, int low, int high, bool required = false);
    Fields& text(std::string_view key, std::string& out, bool required = false);
    Fields& flag(std::string_view key, bool& out);
    // The member if it is of `kind`; null when absent (a fault if required) or of another kind.
    const Value* member(std::string_view key, Value::Kind kind, bool required = false);
    // Fails when the object has a member none of the readers asked for.
    bool finish();
    // Records a fault found by the caller, in this object's words.
    void fail(const std::string& what);

private:
    const Value* take(std::string_view key, Value::Kind kind, bool required);

    const Value& object_;
    std::string where_;
    std::string& problem_;
    std::vector<bool> asked_;
};

} // namespace engine::json
