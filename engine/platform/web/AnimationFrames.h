#pragma once
// The frame loop in a browser: `frame(dt)` runs on the browser's animation
// frames, paced to `interval` (engine/core/FramePacing.h), from the next
// animation frame on and for as long as the page lives. The browser pauses
// animation frames while the page is hidden.

#include <functional>

namespace engine {

void runOnAnimationFrames(double interval, std::function<void(double dt)> frame);

} // namespace engine
