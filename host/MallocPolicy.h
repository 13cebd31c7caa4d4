#pragma once
// How the desktop program's heap treats large blocks; the benchmarks that
// measure its frames and memory set the same, so that they see what the
// player's machine does.

#include <malloc.h>

namespace host {

// Atlas pages and decoded pictures (a megabyte or more each) come and go
// with the screens. A fixed threshold gives every block that large a
// mapping of its own, handed back to the system when freed; otherwise the
// heap keeps what the last room let go (16 to 32 MB, now and then far more)
// and resident memory does not follow the textures.
inline void setMallocPolicy() { mallopt(M_MMAP_THRESHOLD, 1024 * 1024); }

} // namespace host
