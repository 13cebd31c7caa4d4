/*
 * Names the easing curves, evaluates them, and finds bones and movements by name with a linear
 * scan that gives -1 for no match.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

std::string_view easingName(Easing easing) {
    switch (easing) {
    case Easing::Linear: return "linear";
    case Easing::Step: return "step";
    case Easing::EaseIn: return "easeIn";
    case Easing::EaseOut: return "easeOut";
    case Easing::EaseInOut: return "easeInOut";
    }
    return "?";
}

// Does not clamp t. Step gives 0 even at t = 1, where the other curves reach 1.
float applyEasing(Easing easing, float t) {
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::EaseIn: return t * t;
    case Easing::EaseOut: return t * (2 - t);
    // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Easing::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

int ArmatureData::boneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int ArmatureData::movementIndex(std::string_view movementName) const {
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
