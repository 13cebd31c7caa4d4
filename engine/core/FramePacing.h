#pragma once
// Picks which of a display's frames run a frame of the game, so that the
// game runs at its own rate (the stage's frame interval) whatever rate the
// display refreshes at: every frame of a 60 Hz display, every other one at
// 120 Hz, 60 a second in all at 144 Hz, each one of a display slower than
// the game. A frame a little early (within a quarter interval) runs; time
// lost to a stall is forgotten rather than caught up, and a frame's step
// is at most four intervals long.
//
// Use, with the display's frame times in seconds:
//     engine::FramePacing pacing(stage.frameInterval());
//     if (auto dt = pacing.frameAt(now)) stage.frame(*dt);

#include <optional>

namespace engine {

class FramePacing {
public:
    explicit FramePacing(double interval) : interval_(interval) {}

    // The step of the game frame to run at the display frame shown at `now`,
    // or nullopt when none runs there. The first display frame runs one
    // interval's step.
    std::optional<double> frameAt(double now);

private:
    double interval_;
    bool started_ = false;
    double last_ = 0; // when the last game frame ran
    double due_ = 0;  // when the next one is due
};

} // namespace engine
