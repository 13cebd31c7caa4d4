#pragma once
// Reads a sound file's structure through before a decoder sees it: a ".wav"
// file's chunks, or every frame of an ".mp3" file from the first to the
// last, and, when the pipeline's list (SoundSums.h) has it, its size and
// CRC-32. A decoder given a damaged file plays noise, stops short or writes
// its own messages nobody can place; checked first, a damaged sound gets one
// line naming it and is not played. Pure: no files, no state.

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/SoundSums.h"

namespace engine {

// What is wrong with the bytes of a sound file of that name (its extension
// tells the kind), or nullopt when they read through; `made`, when given,
// is what the pipeline made of that file.
std::optional<std::string> soundProblem(std::string_view bytes, std::string_view name,
                                        const SoundSum* made = nullptr);

} // namespace engine
