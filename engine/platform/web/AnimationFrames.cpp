/*
 * Hands a paced callback to Emscripten's animation-frame loop, keeping the pacing state and
 * callback together on the heap.
 */
#include "engine/platform/web/AnimationFrames.h"

#include <emscripten/html5.h>

#include "engine/core/FramePacing.h"

namespace engine {

namespace {

struct Loop {
    FramePacing pacing;
    std::function<void(double)> frame;
};

} // namespace

void runOnAnimationFrames(double interval, std::function<void(double dt)> frame) {
    auto* loop = new Loop{FramePacing(interval), std::move(frame)}; // lives as long as the page
    emscripten_request_animation_frame_loop(
        [](double milliseconds, void* data) {
            auto* running = static_cast<Loop*>(data);
            // The browser counts in milliseconds, so 1500 becomes 1.5 seconds. Without a dt from
            // the pacing, this animation frame is skipped.
            if (const auto dt = running->pacing.frameAt(milliseconds / 1000)) running->frame(*dt);
            return EM_TRUE;
        },
        loop);
}

} // namespace engine
