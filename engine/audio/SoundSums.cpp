/*
 * Computes CRC-32 and uses it to decode the pipeline's list of sounds. decodeSoundSums() checks
 * the header, finds the "end" line and compares its sum with that of all text before it; only then
 * are the lines in between split into entries. A failure at any step returns nullopt with the
 * reason in `problem`, so the caller gets no partial list.
 */
#include "engine/audio/SoundSums.h"

#include <array>
#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kHeader = "witchparty-sums 1\n";

std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Works from the lowest bit up, so the constant is the CRC-32 polynomial with its bits
        // reversed.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

template <class Number>
bool parse(std::string_view text, Number& out, int base) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // from_chars stops quietly at the first character that is no digit, so the test of `end` is
    // what refuses "12x".
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    static const auto table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::optional<SoundSums> decodeSoundSums(std::string_view text, std::string& problem) {
    if (text.substr(0, kHeader.size()) != kHeader) {
        problem = "line 1: not \"witchparty-sums 1\"";
        return std::nullopt;
    }
    // The last "end " counts, and it must begin a line, so a sound name containing those letters
    // does not pass for it.
    const std::size_t endAt = text.rfind("end ");
    if (endAt == std::string_view::npos || endAt < kHeader.size() || text[endAt - 1] != '\n') {
        problem = "no \"end\" line";
        return std::nullopt;
    }
    std::uint32_t own = 0;
    std::string_view endLine = text.substr(endAt + 4);
    if (!endLine.empty() && endLine.back() == '\n') endLine.remove_suffix(1);
    if (!parse(endLine, own, 16) || own != crc32(text.substr(0, endAt))) {
        problem = "its \"end\" line does not match what comes before it (damaged)";
        return std::nullopt;
    }
    SoundSums sums;
    std::string_view body = text.substr(kHeader.size(), endAt - kHeader.size());
    for (int number = 2; !body.empty(); ++number) {
        const std::size_t eol = body.find('\n');
        const std::string_view line = body.substr(0, eol);
        body.remove_prefix(eol == std::string_view::npos ? body.size() : eol + 1);
        // Without a first space, b becomes npos too. The name is all that follows the second
        // space, so it may contain spaces itself.
        const std::size_t a = line.find(' '), b = line.find(' ', a == std::string_view::npos ? a : a + 1);
        SoundSum sum;
        if (a == std::string_view::npos || b == std::string_view::npos || !parse(line.substr(0, a), sum.crc, 16) ||
            !parse(line.substr(a + 1, b - a - 1), sum.size, 10) || b + 1 >= line.size()) {
            problem = "line " + std::to_string(number) + ": not \"CRC SIZE NAME\"";
            return std::nullopt;
        }
        // A name listed twice keeps its later entry.
        sums[std::string(line.substr(b + 1))] = sum;
    }
    return sums;
}

} // namespace engine
