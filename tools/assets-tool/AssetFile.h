#pragma once
// What the asset tool knows about one file: its kind, told by its name, and
// its bytes.

#include <optional>
#include <string>
#include <string_view>

namespace assets_tool {

enum class FileKind { Layout, Animation, Particles, AtlasIndex, Picture, Sound, Other };

// ".csb" layout, ".ExportJson" animation, ".plist" particles, ".atlas"
// atlas index, ".png" picture, ".mp3" or ".wav" sound; anything else is Other.
FileKind kindOf(std::string_view path);
// "layout", "animation", ...
std::string_view kindName(FileKind kind);

// The whole file (at most 16 MiB), or nullopt with `problem` set.
std::optional<std::string> readFile(const std::string& path, std::string& problem);

} // namespace assets_tool
