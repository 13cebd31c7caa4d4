/*
 * Looks for damage in the bytes of a sound file and returns the first problem found, worded for a
 * log line. soundProblem() tests emptiness, then size and CRC when a record is given, and then the
 * structure that the name's ending calls for. wavProblem() steps from chunk to chunk and
 * mp3Problem() from frame to frame, with mpegFrameLength() giving the distance to the next header.
 * No samples are decoded, so changed sample values in a well-formed WAVE file show only in the
 * CRC.
 */
#include "engine/audio/SoundCheck.h"

#include <cstdint>

namespace engine {

namespace {

// Joins four bytes, lowest first: 24 08 00 00 in hex gives 0x0824, or 2084. Going through unsigned
// char keeps a byte of 0x80 or more from spreading its sign into the higher bits. The caller must
// make sure that four bytes are there.
std::uint32_t littleEndian32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::string atByte(std::size_t at) { return " at byte " + std::to_string(at); }

// RIFF WAVE: the header's size is the file's, every chunk lies inside it,
// and a format chunk comes before the sound data.
std::optional<std::string> wavProblem(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "not a WAVE file";
    // The RIFF size leaves out the 8 bytes of the tag and the size field: a file of 2092 bytes
    // must say 2084.
    if (littleEndian32(b, 4) != b.size() - 8) {
        return "its header says " + std::to_string(littleEndian32(b, 4) + 8) + " bytes, the file has " +
               std::to_string(b.size()) + (littleEndian32(b, 4) + 8 > b.size() ? " (cut short)" : "");
    }
    bool format = false, data = false;
    std::size_t at = 12;
    while (at < b.size()) {
        if (b.size() - at < 8) return "a chunk is cut short" + atByte(at);
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = littleEndian32(b, at + 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap below zero.
        if (size > b.size() - at - 8) return "the chunk \"" + std::string(id) + "\" runs past the end" + atByte(at);
        // A format chunk shorter than 16 bytes does not count, so sound data after it is reported
        // as coming before its format.
        if (id == "fmt ") format = size >= 16;
        if (id == "data") {
            if (!format) return "sound data before its format" + atByte(at);
            data = true;
        }
        // A chunk of odd size is followed by a pad byte that its size leaves out: 5 bytes in a
        // chunk at 12 put the next one at 12 + 8 + 5 + 1 = 26. If the pad is missing at the very
        // end, the loop simply ends.
        at += 8 + size + (size & 1);
    }
    if (!format || !data) return "no format or no sound data";
    return std::nullopt;
}

// The length in bytes of the MPEG audio frame whose header starts at `at`, or 0
// when no valid header is there.
std::size_t mpegFrameLength(std::string_view b, std::size_t at) {
    // Needs `at` to be no greater than the size, or the subtraction wraps; the loop in
    // mp3Problem() sees to that.
    if (b.size() - at < 4) return 0;
    const auto h = [&](std::size_t i) { return static_cast<unsigned char>(b[at + i]); };
    // A header opens with eleven set bits: the whole first byte and the top three of the second.
    if (h(0) != 0xFF || (h(1) & 0xE0) != 0xE0) return 0;
    const int version = (h(1) >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (h(1) >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = h(2) >> 4;
    const int rateIndex = (h(2) >> 2) & 3;
    const int padding = (h(2) >> 1) & 1;
    // Refuses reserved values, and bitrate index 0 (free format), which gives no bitrate to
    // compute a length from. This must stay ahead of the tables, which have no column 15 and no
    // rate 3.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr int kBitrates[2][3][15] = {
        // MPEG 1: layers I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG 2 and 2.5
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int layerRow = 3 - layer; // 0: I, 1: II, 2: III
    const long bitrate = kBitrates[mpeg1 ? 0 : 1][layerRow][bitrateIndex] * 1000L;
    // MPEG 2 halves the rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
    const long rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layerRow == 0) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    const long perSlot = layerRow == 2 && !mpeg1 ? 72 : 144;
    // For MPEG 1 layer III at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 is cut to 417 bytes,
    // or 418 with padding.
    return static_cast<std::size_t>(perSlot * bitrate / rate + padding);
}

// MP3: an optional ID3v2 tag, then frames back to back to the end, where an
// ID3v1 or APE tag may follow.
std::optional<std::string> mp3Problem(std::string_view b) {
    std::size_t at = 0;
    if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
        const auto s = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(b[i]) & 0x7F); };
        // The tag size holds seven bits in each byte: 00 00 02 01 is 2 * 128 + 1 = 257, so after
        // the 10-byte header the frames start at 267. Flag 0x10 announces a footer of 10 more
        // bytes.
        at = 10 + (s(6) << 21 | s(7) << 14 | s(8) << 7 | s(9)) + ((static_cast<unsigned char>(b[5]) & 0x10) ? 10 : 0);
        if (at > b.size()) return "its ID3 tag runs past the end";
    }
    std::size_t frames = 0;
    while (at < b.size()) {
        const std::string_view rest = b.substr(at);
        // "TAG" counts only when exactly 128 bytes are left, the fixed size of an ID3v1 tag;
        // whatever follows "APETAGEX" is not examined.
        if ((rest.size() == 128 && rest.substr(0, 3) == "TAG") || rest.substr(0, 8) == "APETAGEX") break;
        const std::size_t length = mpegFrameLength(b, at);
        // A length of 0 has to leave the loop, since adding it would never move `at` forward.
        if (length == 0) return (frames == 0 ? "not an MP3 file: no audio frame" : "garbled: no audio frame") + atByte(at);
        if (length > rest.size()) return "cut short: the last frame ends " + std::to_string(length - rest.size()) +
                                         " bytes past the end of the file";
        at += length;
        ++frames;
    }
    // Reached when the file holds nothing but tags.
    if (frames == 0) return "no audio frames";
    return std::nullopt;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

std::optional<std::string> soundProblem(std::string_view bytes, std::string_view name, const SoundSum* made) {
    if (bytes.empty()) return "the file is empty";
    // The size goes before the CRC: it costs nothing to compare and can tell a file cut short from
    // a garbled one.
    if (made && made->size != bytes.size()) {
        return std::to_string(bytes.size()) + " bytes, where the build made " + std::to_string(made->size) +
               (bytes.size() < made->size ? " (cut short)" : "");
    }
    if (made && made->crc != crc32(bytes)) return "its bytes are not those the build made (garbled)";
    if (endsWith(name, ".wav")) return wavProblem(bytes);
    if (endsWith(name, ".mp3")) return mp3Problem(bytes);
    return std::nullopt; // a kind not checked here: the decoder decides
}

} // namespace engine
