#pragma once
// Reads the bytes of a ".csb" layout file into a LayoutData, checking every
// field: the header, the string table, each node record, and that the
// records form exactly one tree. Pure: touches no global state, so the asset
// tool and the fuzz target use it as the game does.

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/LayoutData.h"

namespace engine {

inline constexpr std::uint32_t kLayoutMaxNodes = 65536;
inline constexpr std::uint32_t kLayoutMaxStrings = 65536;
inline constexpr int kLayoutMaxDepth = 64;

// The decoded layout, or nullopt with `problem` set to a short description
// of the first fault found (without the file name).
std::optional<LayoutData> decodeLayout(std::string_view bytes, std::string& problem);

} // namespace engine
