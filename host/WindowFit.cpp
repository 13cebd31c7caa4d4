/*
 * Works on plain numbers alone: the caller supplies the usable area and borders, in the same unit
 * as the wanted size.
 */
#include "host/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace host {

engine::Size firstWindowSize(engine::Size wanted, engine::Size usable, WindowBorders borders) {
    const float roomWidth = usable.width - static_cast<float>(borders.left + borders.right);
    const float roomHeight = usable.height - static_cast<float>(borders.top + borders.bottom);
    if (wanted.width <= roomWidth && wanted.height <= roomHeight) return wanted;
    // Whole multiples of 4 x 3, so the view is exactly 4:3.
    const float units = std::floor(std::min(roomWidth / 4, roomHeight / 3));
    // A room of 1016 x 556 gives min(254, 185.3), so 185 units: 740 x 555.
    return {std::max(units, 1.0f) * 4, std::max(units, 1.0f) * 3};
}

} // namespace host
