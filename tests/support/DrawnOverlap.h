#pragma once
// Where two pictures overlap, judged by their drawn pixels.

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "toolkit/GameOther.h"

namespace support {

// How many points (4 apart) of `thing`'s picture are drawn where one of
// `others` is drawn too.
inline int pointsDrawnOver(engine::Node* thing, const std::vector<engine::Node*>& others) {
    const engine::Rect box = thing->boundingBox();
    int shared = 0;
    for (float x = box.minX(); x <= box.maxX(); x += 4) {
        for (float y = box.minY(); y <= box.maxY(); y += 4) {
            const engine::Vec2 at = thing->parent()->convertToWorldSpace({x, y});
            if (!GameOther::isDrawnAt(thing, at)) continue;
            shared += std::any_of(others.begin(), others.end(), [&](engine::Node* o) { return GameOther::isDrawnAt(o, at); });
        }
    }
    return shared;
}

} // namespace support
