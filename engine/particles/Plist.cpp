/*
 * Reads property-list text in one forward pass, with a cursor that the small matching helpers move
 * past whatever they accept. The document step checks the outer frame, then the entries step loops
 * over keys, takes one value after each and gathers the pairs in order. The value step picks a
 * reader by the exact opening tag, and text and numbers share the same reader for character data.
 * The first fault ends the parse: its message is stored once and an empty optional passes up
 * through the callers.
 */
#include "engine/particles/Plist.h"

#include <cmath>
#include <unordered_set>

#include "engine/base/Numbers.h"
#include "engine/formats/Messages.h"

namespace engine::plist {

const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Real: return "a real";
    case Value::Kind::Integer: return "an integer";
    case Value::Kind::String: return "a string";
    case Value::Kind::Bool: return "true or false";
    }
    return "?";
}

namespace {

// Holds a view of the text and a reference to the caller's message, so both must outlive it. The
// cursor is not rewound, so one parser serves one parse.
class Parser {
public:
    Parser(std::string_view text, std::string& problem) : text_(text), problem_(problem) {}

    std::optional<Dict> document() {
        skipMisc();
        if (literal("<?xml")) {
            if (!skipPast("?>")) return fail("unterminated XML declaration");
        }
        skipMisc();
        if (literal("<!DOCTYPE")) {
            // The first ">" ends the DOCTYPE, so one with declarations in brackets is refused by
            // the <plist> check below.
            if (!skipPast(">")) return fail("unterminated DOCTYPE");
        }
        skipMisc();
        if (!openTag("plist")) return fail("expected <plist>");
        skipMisc();
        if (!literal("<dict>")) return fail("expected <dict> inside <plist>");
        // entries() consumes the closing </dict> itself, which is why </plist> is looked for next.
        auto dict = entries();
        if (!dict) return std::nullopt;
        skipMisc();
        if (!literal("</plist>")) return fail("expected </plist>");
        skipMisc();
        if (at_ != text_.size()) return fail("unexpected text after </plist>");
        return dict;
    }

private:
    std::nullopt_t fail(const std::string& what) {
        int line = 1;
        for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
        problem_ = "line " + std::to_string(line) + ": " + what;
        return std::nullopt;
    }
    bool literal(std::string_view s) {
        if (text_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }
    bool skipPast(std::string_view end) {
        const auto found = text_.find(end, at_);
        if (found == std::string_view::npos) return false;
        at_ = found + end.size();
        return true;
    }
    // White space and comments.
    void skipMisc() {
        while (true) {
            while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
                ++at_;
            if (text_.substr(at_, 4) != "<!--") return;
            const auto end = text_.find("-->", at_ + 4);
            // An unterminated comment moves the cursor to the end of the text, so the caller's
            // next expected tag fails there.
            at_ = end == std::string_view::npos ? text_.size() : end + 3;
        }
    }
    // "<name" with optional attributes up to ">".
    bool openTag(std::string_view name) {
        if (!literal("<") || !literal(name)) return false;
        const auto end = text_.find('>', at_);
        if (end == std::string_view::npos) return false;
        at_ = end + 1;
        return true;
    }

    // Character data up to "</tag>", with the five standard entities.
    std::optional<std::string> content(std::string_view tag) {
        const std::string close = "</" + std::string(tag) + ">";
        // The cursor stays at the start of the body until everything is read, so a fault inside it
        // is reported on the line where the body begins.
        const auto end = text_.find(close, at_);
        if (end == std::string_view::npos) return fail("missing " + close);
        std::string out;
        for (std::size_t i = at_; i < end; ++i) {
            const char c = text_[i];
            // A literal "<" has to be written as an entity; nested tags, comments and CDATA inside
            // a value all stop here.
            if (c == '<') return fail("unexpected markup inside <" + std::string(tag) + ">");
            if (c != '&') {
                out += c;
                continue;
            }
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (auto [name, ch] : kEntities) {
                if (text_.substr(i, name.size()) == name) {
                    out += ch;
                    // The loop's own ++i takes the last character: "&lt;" at 10 sets i to 13, and
                    // reading goes on at 14. Output is not scanned again, so "&amp;lt;" yields the
                    // text "&lt;".
                    i += name.size() - 1;
                    known = true;
                    break;
                }
            }
            // A bare "&" and numeric references such as "&#65;" end up here too.
            if (!known) return fail("unknown entity inside <" + std::string(tag) + ">");
        }
        at_ = end + close.size();
        return out;
    }

    std::optional<Value> number(std::string_view tag, Value::Kind kind) {
        auto text = content(tag);
        if (!text) return std::nullopt;
        std::string_view t = *text;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\n' || t.front() == '\t' || t.front() == '\r')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
        Value v;
        v.kind = kind;
        if (!readDouble(t, v.number) || !std::isfinite(v.number))
            return fail("<" + std::string(tag) + "> does not hold a number");
        // The value is tested, not its spelling: 3.5 differs from its floor of 3 and is refused.
        if (kind == Value::Kind::Integer && v.number != std::floor(v.number))
            return fail("<integer> holds a fraction");
        return v;
    }

    std::optional<Value> value() {
        skipMisc();
        if (literal("<real>")) return number("real", Value::Kind::Real);
        if (literal("<integer>")) return number("integer", Value::Kind::Integer);
        if (literal("<string>")) {
            auto text = content("string");
            if (!text) return std::nullopt;
            Value v;
            v.kind = Value::Kind::String;
            v.text = std::move(*text);
            return v;
        }
        // The empty short form needs its own case because the match above includes the ">". Tags
        // are compared exactly, so "<true />" with a space is refused.
        if (literal("<string/>")) return Value{Value::Kind::String, 0, {}};
        if (literal("<true/>")) return Value{Value::Kind::Bool, 1, {}};
        if (literal("<false/>")) return Value{Value::Kind::Bool, 0, {}};
        return fail("expected <real>, <integer>, <string>, <true/> or <false/> (nested values are not supported)");
    }

    std::optional<Dict> entries() {
        Dict dict;
        // Dict is a plain vector, so this set is what keeps its keys unique. It holds copies,
        // which lets the key be moved into the result afterwards.
        std::unordered_set<std::string> keys;
        while (true) {
            skipMisc();
            if (literal("</dict>")) return dict;
            if (!literal("<key>")) return fail("expected <key> or </dict>");
            auto key = content("key");
            if (!key) return std::nullopt;
            if (!keys.insert(*key).second) return fail("key " + formats::quoted(*key) + " given twice");
            auto v = value();
            if (!v) return std::nullopt;
            dict.emplace_back(std::move(*key), std::move(*v));
        }
    }

    std::string_view text_;
    std::string& problem_;
    // Never passes text_.size(): substr gives an empty view at the end but throws beyond it.
    std::size_t at_ = 0;
};

} // namespace

std::optional<Dict> parse(std::string_view text, std::string& problem) { return Parser(text, problem).document(); }

} // namespace engine::plist
