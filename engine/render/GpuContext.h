#pragma once
// Which GL context is current, as a generation number. GL objects (textures,
// programs, buffers) remember the generation they were made in: a handle of
// another generation belongs to a context that is gone, so it is made anew
// and never deleted. Objects can therefore exist before any context does
// (in tests, while a game is set up) and outlive a context.

#include <cstdint>

namespace engine::gpu {

// 0 while no context is current; a new number for each context made.
std::uint32_t generation();
// Called by the window once its context is current, and before it goes.
void contextCreated();
void contextDestroyed();

} // namespace engine::gpu
