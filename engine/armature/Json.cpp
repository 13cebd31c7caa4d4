/*
 * Parses JSON text into a tree of Values by recursive descent, more strictly than the grammar
 * asks: repeated keys, zero characters and deep nesting are refused. The parser keeps one position
 * in the text; value looks at the next character and hands over to the function for that kind, and
 * arrays and objects call value again for their contents. The first failure writes its line and
 * column into the caller's problem string and passes up as an empty optional.
 */
#include "engine/armature/Json.h"

#include <cmath>
#include <unordered_set>

#include "engine/base/Numbers.h"
#include "engine/formats/Messages.h"

namespace engine::json {

const Value* Value::find(std::string_view key) const {
    // Members stand in file order, and the parser lets no key in twice, so the first match is the
    // only one in a parsed object.
    for (const Member& m : members_) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "true or false";
    case Value::Kind::Number: return "a number";
    case Value::Kind::String: return "a string";
    case Value::Kind::Array: return "an array";
    case Value::Kind::Object: return "an object";
    }
    return "?";
}

namespace {

// The reading functions share at_, which never passes the end of the text. On success each leaves
// it just after what it read; after a failure parsing stops, so it is not wound back.
class Parser {
public:
    Parser(std::string_view text, std::string& problem) : text_(text), problem_(problem) {}

    std::optional<Value> document() {
        auto v = value(0);
        if (!v) return std::nullopt;
        skipSpace();
        // One value makes the whole document: after it, only white space may follow.
        if (at_ != text_.size()) return fail("unexpected text after the document");
        return v;
    }

private:
    std::nullopt_t fail(const std::string& what) {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') ++line, column = 1;
            else ++column;
        }
        problem_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        return std::nullopt;
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Moves on only when the whole word matches. Near the end substr gives a shorter piece, which
    // simply does not match. What follows the word is left to the caller: in "truex" the word is
    // taken and the x then fails.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::optional<Value> value(int depth) {
        skipSpace();
        if (at_ >= text_.size()) return fail("unexpected end of file");
        const char c = text_[at_];
        if (c == '{' || c == '[') {
            // depth is the number of arrays and objects already open, so exactly kMaxDepth levels
            // are accepted. The limit bounds the recursion, and with it the stack a hostile or
            // broken text can use.
            if (depth >= kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return c == '{' ? object(depth + 1) : array(depth + 1);
        }
        if (c == '"') {
            auto s = string();
            if (!s) return std::nullopt;
            return Value::makeString(std::move(*s));
        }
        if (literal("true")) return Value::makeBool(true);
        if (literal("false")) return Value::makeBool(false);
        if (literal("null")) return Value::makeNull();
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        return fail("unexpected character " + formats::quoted(std::string_view(&c, 1)));
    }

    // Checks the grammar by hand before converting, so forms such as "1." or "1e" are refused
    // whatever readDouble would accept.
    std::optional<Value> number() {
        const std::size_t start = at_;
        if (text_[at_] == '-') ++at_;
        auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ - from;
        };
        const std::size_t intStart = at_;
        if (digits() == 0) return fail("a number needs digits");
        // "0", "-0" and "0.5" pass because the integer part is a single digit; "01" does not.
        if (text_[intStart] == '0' && at_ - intStart > 1) return fail("a number must not start with 0");
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (digits() == 0) return fail("digits expected after the decimal point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (digits() == 0) return fail("digits expected in the exponent");
        }
        double d = 0;
        // A number can be well formed and still not fit: 1e999 has no finite double.
        if (!readDouble(text_.substr(start, at_ - start), d) || !std::isfinite(d)) return fail("number out of range");
        return Value::makeNumber(d);
    }

    // Expects a code point that is not a surrogate; string() has paired or refused those. For
    // example 0x20AC takes the three-byte branch and gives E2 82 AC.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<unsigned> hex4() {
        // The subtraction cannot wrap, since at_ is at most the text's size.
        if (text_.size() - at_ < 4) return fail("a \\u escape needs four hex digits");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            // Makes room for the next digit, highest first: "00e9" becomes 0xE9.
            v <<= 4;
            if (h >= '0' && h <= '9') v |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') v |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') v |= static_cast<unsigned>(h - 'A' + 10);
            else return fail("a \\u escape needs four hex digits");
        }
        return v;
    }

    // Must be called with at_ on the opening quote, which it skips without looking. Bytes outside
    // escapes are copied as they stand.
    std::optional<std::string> string() {
        ++at_; // opening quote
        std::string out;
        while (true) {
            if (at_ >= text_.size()) return fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            // Where char is signed, bytes from 0x80 up are negative; without the cast, the UTF-8
            // text in a string would be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return fail("unterminated string");
            const char e = text_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto cp = hex4();
                if (!cp) return std::nullopt;
                // A high surrogate must be followed at once by an escaped low one, and the two
                // make one code point. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                if (*cp >= 0xD800 && *cp < 0xDC00) {
                    if (!literal("\\u")) return fail("unpaired surrogate in a \\u escape");
                    auto low = hex4();
                    if (!low) return std::nullopt;
                    if (*low < 0xDC00 || *low >= 0xE000) return fail("unpaired surrogate in a \\u escape");
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*cp >= 0xDC00 && *cp < 0xE000) {
                    // A low surrogate with no high one before it.
                    return fail("unpaired surrogate in a \\u escape");
                }
                // A raw zero byte is caught by the control character test; this catches the
                // escaped one. It would cut the text short wherever the string is used through
                // c_str().
                if (*cp == 0) return fail("zero character in a string");
                appendUtf8(out, *cp);
                break;
            }
            default: return fail("unknown escape: a backslash before " + formats::quoted(std::string_view(&e, 1)));
            }
        }
    }

    std::optional<Value> array(int depth) {
        ++at_;
        std::vector<Value> items;
        skipSpace();
        // The empty array is handled before the loop, because inside it a value must follow each
        // comma. So "[]" passes and "[1,]" fails in value at the bracket.
        if (literal("]")) return Value::makeArray(std::move(items));
        while (true) {
            auto v = value(depth);
            if (!v) return std::nullopt;
            items.push_back(std::move(*v));
            skipSpace();
            if (literal("]")) return Value::makeArray(std::move(items));
            if (!literal(",")) return fail("expected ',' or ']' in an array");
        }
    }

    std::optional<Value> object(int depth) {
        ++at_;
        std::vector<Value::Member> members;
        // Serves only to spot repeated keys without scanning the members each time; the members
        // vector keeps the file order.
        std::unordered_set<std::string> keys;
        skipSpace();
        if (literal("}")) return Value::makeObject(std::move(members));
        while (true) {
            skipSpace();
            if (at_ >= text_.size() || text_[at_] != '"') return fail("expected a key in quotes");
            auto key = string();
            if (!key) return std::nullopt;
            // The set takes a copy, so key is still whole for the message here and for the move
            // into members below.
            if (!keys.insert(*key).second) return fail("key " + formats::quoted(*key) + " given twice");
            skipSpace();
            if (!literal(":")) return fail("expected ':' after a key");
            // depth already counts this object, so it is passed on unchanged; value adds one if it
            // opens another level.
            auto v = value(depth);
            if (!v) return std::nullopt;
            members.emplace_back(std::move(*key), std::move(*v));
            skipSpace();
            if (literal("}")) return Value::makeObject(std::move(members));
            if (!literal(",")) return fail("expected ',' or '}' in an object");
        }
    }

    std::string_view text_;
    std::string& problem_;
    std::size_t at_ = 0;
};

} // namespace

// The parser lives for this one call. On success problem is left untouched, so callers must go by
// the returned optional.
std::optional<Value> parse(std::string_view text, std::string& problem) { return Parser(text, problem).document(); }

} // namespace engine::json
