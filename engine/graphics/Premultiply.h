#pragma once
// Straight alpha to premultiplied, as the GL copies of textures hold it.

#include <cstddef>
#include <cstdint>

namespace engine {

// Colour times alpha, rounded, for `pixels` RGBA8 pixels. `in` and `out`
// may be the same buffer.
void premultiply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels);

} // namespace engine
