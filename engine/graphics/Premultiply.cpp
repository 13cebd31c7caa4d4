#include "engine/graphics/Premultiply.h"

#include <cstring>

namespace engine {

// Opaque and clear pixels, most of any picture, take the short way;
// (t + (t >> 8)) >> 8 with t = c * a + 128 is c * a / 255 rounded, without
// a division.
void premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        const unsigned a = in[3];
        if (a == 255) {
            std::memmove(out, in, 4);
        } else if (a == 0) {
            std::memset(out, 0, 4);
        } else {
            for (int c = 0; c < 3; ++c) {
                const unsigned t = in[c] * a + 128;
                out[c] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

} // namespace engine
