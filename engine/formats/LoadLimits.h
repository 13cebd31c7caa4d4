#pragma once
// Limits shared by the loaders of layouts, skeletal animations and particle
// files, so that no file, however made, can make a loader allocate without
// bound or build a nonsensical scene. docs/formats.md states them too.

#include <cmath>
#include <cstddef>

namespace engine::formats {

inline constexpr std::size_t kMaxFileBytes = 16u << 20;
inline constexpr double kMaxCoordinate = 100000;
inline constexpr double kMaxScale = 1000;

inline bool isCoordinate(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }
inline bool isScale(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxScale; }

} // namespace engine::formats
