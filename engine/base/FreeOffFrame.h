#pragma once
// Frees large buffers away from the frame. A block of a megabyte or more is
// a mapping of its own, and handing it back to the system costs the thread
// that frees it about 0.3 ms a megabyte (a decoded 2048 x 2048 page: 5 ms).
// On the desktop such buffers go to a thread that frees them; small ones,
// and every one in a browser (no threads there, and freeing costs little),
// are freed at once.

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr std::size_t kFreeOffFrameFrom = 1024u * 1024;

void freeOffFrame(std::vector<std::uint8_t>&& bytes);

} // namespace engine
