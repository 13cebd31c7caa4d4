/*
 * Parses the index in one pass over its lines into pages that own their frames. The first line
 * must be the header; after it a page line opens a page, and picture lines are checked against the
 * page opened last and appended to it, so the order of lines matters. The first bad line ends the
 * parse with a message carrying its number, and no partial index is returned.
 */
#include "engine/graphics/AtlasIndex.h"

#include <charconv>
#include <set>

#include "engine/formats/LoadLimits.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

// The views point into the caller's text and live no longer than it does. Only spaces separate
// words: a run of them counts as one, while a tab or carriage return stays part of its word.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

// from_chars skips no leading spaces, and the end check refuses leftovers, so "12px" fails; a
// value beyond the range of int fails through ec.
bool number(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool plainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c <= ' ' || c >= 127 || c == '/' || c == '\\') return false;
    }
    return true;
}

} // namespace

std::optional<AtlasIndex> decodeAtlasIndex(std::string_view text, std::string& problem) {
    if (text.size() > formats::kMaxFileBytes) {
        problem = "larger than " + std::to_string(formats::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    AtlasIndex index;
    // Names must be unique over the whole index, not just within a page, because Pictures looks a
    // picture up by its name alone.
    std::set<std::string, std::less<>> pictures, pages;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        problem = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const auto w = words(line);
        if (lineNumber == 1) {
            if (w.size() != 2 || w[0] != "witchparty-atlas" || w[1] != "1") {
                return fail("not an atlas index (expected \"witchparty-atlas 1\")");
            }
            continue;
        }
        if (w.empty()) continue;
        int a = 0, b = 0, c = 0, d = 0;
        if (w[0] == "page") {
            if (w.size() != 4 || !number(w[2], a) || !number(w[3], b)) return fail("expected \"page FILE WIDTH HEIGHT\"");
            if (!plainName(w[1])) return fail(formats::quoted(w[1]) + " is not a plain file name");
            if (a < 1 || b < 1 || a > kMaxAtlasSide || b > kMaxAtlasSide) {
                return fail("a page of " + std::to_string(a) + "x" + std::to_string(b) + " pixels");
            }
            if (!pages.emplace(w[1]).second) return fail("the page " + formats::quoted(w[1]) + " comes twice");
            index.pages.push_back(AtlasPage{std::string(w[1]), a, b, {}});
            continue;
        }
        if (w.size() != 5 || !number(w[1], a) || !number(w[2], b) || !number(w[3], c) || !number(w[4], d)) {
            return fail("expected \"page FILE WIDTH HEIGHT\" or \"PICTURE X Y WIDTH HEIGHT\"");
        }
        if (index.pages.empty()) return fail("a picture before the first page");
        if (!plainName(w[0])) return fail(formats::quoted(w[0]) + " is not a plain file name");
        const AtlasPage& page = index.pages.back();
        // Subtracting the size from the page's side, instead of adding it to the position, cannot
        // overflow. On a page 1024 wide, a picture 660 wide may start at x 364 at most.
        if (a < 0 || b < 0 || c < 1 || d < 1 || a > page.width - c || b > page.height - d) {
            return fail(formats::quoted(w[0]) + " does not lie inside its page");
        }
        if (!pictures.emplace(w[0]).second) return fail("the picture " + formats::quoted(w[0]) + " comes twice");
        index.pages.back().frames.push_back(AtlasFrame{std::string(w[0]), a, b, c, d});
    }
    if (lineNumber == 0) {
        problem = "empty";
        return std::nullopt;
    }
    return index;
}

} // namespace engine
