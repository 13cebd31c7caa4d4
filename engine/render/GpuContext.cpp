/*
 * Keeps the last number through a loss, so the next context gets a fresh one.
 */
#include "engine/render/GpuContext.h"

namespace engine::gpu {

namespace {
std::uint32_t current = 0;
std::uint32_t last = 0;
} // namespace

std::uint32_t generation() { return current; }

void contextCreated() { current = ++last; }

void contextDestroyed() { current = 0; }

} // namespace engine::gpu
