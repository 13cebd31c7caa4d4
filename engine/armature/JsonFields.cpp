/*
 * Reads one object's members through take(), the single lookup behind the typed readers: it finds
 * the member, marks it in asked_, checks its kind and hands it back or records a fault. The
 * readers then check ranges and write `out` only when the value passes. An empty problem string is
 * the shared sign that no fault has happened, so the caller's string must be empty at the start.
 * finish() goes last, because it reports whatever is still unmarked.
 */
#include "engine/armature/JsonFields.h"

#include <cmath>

#include "engine/formats/Messages.h"

namespace engine::json {

namespace {

using formats::showNumber;

} // namespace

// asked_ holds one flag per member, at the same index as in members().
Fields::Fields(const Value& object, std::string where, std::string& problem)
    : object_(object), where_(std::move(where)), problem_(problem), asked_(object.members().size(), false) {
    if (ok() && !object.isObject()) fail("expected an object, found " + std::string(kindName(object.kind())));
}

void Fields::fail(const std::string& what) {
    // Only the first fault is stored; later ones would often just follow from it.
    if (ok()) problem_ = where_ + ": " + what;
}

const Value* Fields::take(std::string_view key, Value::Kind kind, bool required) {
    if (!ok()) return nullptr;
    const auto& members = object_.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].first != key) continue;
        asked_[i] = true;
        if (members[i].second.kind() != kind) {
            fail(std::string(key) + ": expected " + kindName(kind) + ", found " + kindName(members[i].second.kind()));
            return nullptr;
        }
        return &members[i].second;
    }
    if (required) fail(std::string(key) + " is missing");
    return nullptr;
}

Fields& Fields::number(std::string_view key, float& out, double low, double high, bool required) {
    if (const Value* v = take(key, Value::Kind::Number, required)) {
        // The test is negated so that a NaN, which fails both comparisons, is refused too.
        if (!(v->number() >= low && v->number() <= high)) {
            fail(std::string(key) + " " + showNumber(v->number()) + " is out of range (" + showNumber(low) + " to " + showNumber(high) +
                 ")");
        } else {
            out = static_cast<float>(v->number());
        }
    }
    return *this;
}

Fields& Fields::integer(std::string_view key, int& out, int low, int high, bool required) {
    if (const Value* v = take(key, Value::Kind::Number, required)) {
        const double d = v->number();
        // 3.0 equals its floor and passes, 3.5 does not.
        if (d != std::floor(d)) fail(std::string(key) + " must be a whole number");
        else if (!(d >= low && d <= high))
            fail(std::string(key) + " " + showNumber(d) + " is out of range (" + showNumber(low) + " to " + showNumber(high) + ")");
        else out = static_cast<int>(d);
    }
    return *this;
}

Fields& Fields::text(std::string_view key, std::string& out, bool required) {
    if (const Value* v = take(key, Value::Kind::String, required)) out = v->string();
    return *this;
}

Fields& Fields::flag(std::string_view key, bool& out) {
    if (const Value* v = take(key, Value::Kind::Bool, false)) out = v->boolean();
    return *this;
}

const Value* Fields::member(std::string_view key, Value::Kind kind, bool required) { return take(key, kind, required); }

bool Fields::finish() {
    if (!ok()) return false;
    for (std::size_t i = 0; i < asked_.size(); ++i) {
        if (!asked_[i]) {
            fail("unknown field " + formats::quoted(object_.members()[i].first));
            return false;
        }
    }
    return true;
}

} // namespace engine::json
