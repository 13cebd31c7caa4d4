#pragma once
// A skeletal animation as stored in an ".ExportJson" file: the rig (bones in
// a hierarchy, each with its pictures) and the movements that pose it over
// time. Read by ArmatureDecoder, shared by every Armature made from it.
// The format is described in docs/formats.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// How a key frame moves on to the next one.
enum class Easing : std::uint8_t { Linear, Step, EaseIn, EaseOut, EaseInOut };
inline constexpr int kEasingCount = 5;
// The easing's name in files, dumps and messages ("linear", "easeIn", ...).
std::string_view easingName(Easing easing);
// Progress 0..1 through the easing curve.
float applyEasing(Easing easing, float t);

struct DisplayData {
    std::string picture;
    Vec2 offset;              // from the bone's origin, in the bone's space
    Vec2 anchor{0.5f, 0.5f};
};

// A bone's pose in its parent bone's space: scale, rotate (degrees,
// clockwise), then move to the position.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    std::uint8_t opacity = 255;
    int display = -1; // index into the bone's displays, -1 for none
};

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root bone
    int z = 0;       // drawing order among the bones
    BonePose rest;
    std::vector<DisplayData> displays;
};

struct KeyFrame {
    int frame = 0;
    BonePose pose;
    Easing easing = Easing::Linear;
};

struct BoneTrack {
    int bone = 0;                 // index into ArmatureData::bones
    std::vector<KeyFrame> frames; // at least one, in increasing frame order
};

struct MovementData {
    std::string name;
    int duration = 1; // frames
    bool loop = false;
    std::vector<BoneTrack> tracks;
};

struct ArmatureData {
    std::string name;
    float frameRate = 24;
    std::vector<BoneData> bones;         // parents before children
    std::vector<MovementData> movements; // in file order: the index is the movement's number

    // Index of the named bone or movement, -1 when there is none.
    int boneIndex(std::string_view boneName) const;
    int movementIndex(std::string_view movementName) const;
};

} // namespace engine
