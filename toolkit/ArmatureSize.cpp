// The size of a skeletal animation's pose.

#include <algorithm>

#include "toolkit/GameOther.h"

// Joins the boxes of the shown bones: spans of -10 to 20 and 5 to 40 give a width of 50. With no
// bone shown the result is 0 x 0.
engine::Size GameOther::getArmatureSize(engine::Armature* armature) {
    if (!armature || armature->bones().empty()) return {};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const engine::Bone* bone : armature->bones()) {
        if (!bone->currentDisplay()) continue;
        const engine::Rect box = bone->displayBoundingBox();
        // The first box replaces the zeros; otherwise the origin would always count as part of the
        // pose.
        minX = first ? box.minX() : std::min(minX, box.minX());
        minY = first ? box.minY() : std::min(minY, box.minY());
        maxX = first ? box.maxX() : std::max(maxX, box.maxX());
        maxY = first ? box.maxY() : std::max(maxY, box.maxY());
        first = false;
    }
    return {maxX - minX, maxY - minY};
}
