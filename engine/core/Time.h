#pragma once

namespace engine {

// Durations within this many seconds of each other are the same moment, so
// that summed frame intervals reach a duration in the frame they should.
inline constexpr double kTimeEpsilon = 1e-6;

} // namespace engine
