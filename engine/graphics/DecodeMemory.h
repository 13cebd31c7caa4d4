#pragma once
// Memory for the PNG decoder's working buffers (the compressed stream, the
// inflated rows, the pixels), kept for the next picture. An atlas page needs
// two blocks of 16 MB; fresh blocks of that size come from the system one
// zeroed page at a time, which costs more than decoding into them. Large
// blocks freed here are kept, up to kKeptAtMost bytes, and handed out
// again; small ones come and go through malloc. Safe from any thread.

#include <cstddef>

namespace engine::decodememory {

// Blocks from this size up are kept when freed.
inline constexpr std::size_t kLargeBlock = 256 * 1024;
// At most this much is kept: one of the two 16 MB blocks a 2048 x 2048
// page's decoding needs and its compressed stream (more would take the
// session's peak memory past its budget).
inline constexpr std::size_t kKeptAtMost = 18 * 1024 * 1024;

// malloc, realloc and free for the decoder; null when memory runs out.
void* allocate(std::size_t bytes);
void* reallocate(void* block, std::size_t bytes);
void release(void* block);

// Bytes kept for reuse now.
std::size_t keptBytes();

} // namespace engine::decodememory
