#pragma once
// The asset pipeline's list of the sounds it made, "sounds.sums" in the
// asset root (format: docs/formats.md): the size and CRC-32 of each, so that
// a sound is read through against what the build made, even where its
// format cannot show damage (the samples of a WAVE file are any bytes).
//
//     witchparty-sums 1
//     5f0e3c21 83834 mabucachu.wav
//     end 9a1b2c3d
//
// The last line is the CRC-32 of every byte before it: a damaged list is
// refused whole rather than taken for damaged sounds.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr const char* kSoundSumsFile = "sounds.sums";

struct SoundSum {
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
};

using SoundSums = std::map<std::string, SoundSum, std::less<>>;

// CRC-32 (IEEE 802.3, as zlib computes it) of the bytes.
std::uint32_t crc32(std::string_view bytes);

// The list in `text`, or nullopt with `problem` set ("line N: what is wrong").
std::optional<SoundSums> decodeSoundSums(std::string_view text, std::string& problem);

} // namespace engine
