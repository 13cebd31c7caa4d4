#pragma once
// Reads the text of an ".ExportJson" file into an ArmatureData, checking
// every field (kinds, ranges, unknown fields, bone and movement names, key
// frame order). Pure: pictures are not looked up here (the registry does
// that), so the asset tool and the fuzz target use it as the game does.

#include <optional>
#include <string>
#include <string_view>

#include "engine/armature/ArmatureData.h"

namespace engine {

inline constexpr int kArmatureMaxBones = 256;
inline constexpr int kArmatureMaxMovements = 256;
inline constexpr int kArmatureMaxDisplays = 16;
inline constexpr int kArmatureMaxKeyFrames = 4096; // per bone and movement
inline constexpr int kArmatureMaxFrames = 100000;  // length of one movement

// The armature, or nullopt with `problem` set to the first fault found
// (without the file name).
std::optional<ArmatureData> decodeArmature(std::string_view text, std::string& problem);

} // namespace engine
