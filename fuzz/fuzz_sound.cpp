// Feeds arbitrary bytes to the sound checks the game runs before a decoder
// sees a file: as an MP3 file, as a WAVE file, and as the pipeline's list of
// sounds (whose sums then check the same bytes).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/SoundCheck.h"
#include "engine/audio/SoundSums.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::soundProblem(bytes, "fuzz.mp3");
    engine::soundProblem(bytes, "fuzz.wav");
    std::string problem;
    if (const auto sums = engine::decodeSoundSums(bytes, problem)) {
        for (const auto& [name, sum] : *sums) engine::soundProblem(bytes, name, &sum);
    }
    return 0;
}
