/*
 * Pure arithmetic on sizes, with no state kept between calls: viewIn cuts a surface down to an
 * allowed shape, and fitInto maps content into a frame.
 */
#include "engine/core/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect viewIn(Size surface, ViewShapes shapes) {
    const float w = std::floor(surface.width);
    const float h = std::floor(surface.height);
    if (w <= 0 || h <= 0) return {0, 0, std::max(w, 0.0f), std::max(h, 0.0f)};
    // Within half a pixel of a limit is on it (4:3 in floats is not exact).
    float vw = w;
    float vh = h;
    // With widest 1.5, a 2000 x 1000 surface exceeds 1500.5, so vw becomes 1500 and x becomes 250.
    if (w > h * shapes.widest + 0.5f) vw = std::round(h * shapes.widest);
    if (w < h * shapes.narrowest - 0.5f) vh = std::round(w / shapes.narrowest);
    return {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

Affine fitInto(Size content, Size frame) {
    if (content == frame || content.width <= 0 || content.height <= 0) return Affine::identity();
    // The smaller ratio is the one at which both sides still fit.
    const float s = std::min(frame.width / content.width, frame.height / content.height);
    return Affine{s, 0, 0, s, (frame.width - content.width * s) / 2, (frame.height - content.height * s) / 2};
}

} // namespace engine
