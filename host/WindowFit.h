#pragma once
// The desktop window's first size: the size asked for when it fits the
// display's usable area (less the window's borders), else the largest
// 4:3 size that does.

#include "engine/math/Geometry.h"

namespace host {

struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// What a window manager's frame usually takes when the window is not yet
// shown and the real borders cannot be known.
inline constexpr WindowBorders kLikelyBorders{40, 4, 4, 4};

engine::Size firstWindowSize(engine::Size wanted, engine::Size usable, WindowBorders borders);

} // namespace host
