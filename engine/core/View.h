#pragma once
// The game's view inside a window or screen (the surface): the largest
// rectangle whose shape lies between the narrowest and the widest the game
// allows, centred, in whole pixels. Screens are laid out in the view's
// pixels; what is left of the surface shows the bars. A surface already of
// such a shape is the view.

#include <limits>

#include "engine/math/Geometry.h"

namespace engine {

// The shapes a view may take, as width over height. The default allows
// any: the view is the whole surface.
struct ViewShapes {
    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
};

// The view's rectangle in surface pixels (origin bottom left).
Rect viewIn(Size surface, ViewShapes shapes = {});

// Scales `content` uniformly to the largest size that fits `frame`, centred
// in it: content coordinates to frame coordinates. Equal sizes give the
// identity.
Affine fitInto(Size content, Size frame);

} // namespace engine
