/*
 * Tells the kind of a file by its name and loads its bytes for the tool's commands. The two halves
 * are independent: kindOf never opens the file, and readFile takes a file of whatever kind.
 */
#include "tools/assets-tool/AssetFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/formats/LoadLimits.h"

namespace assets_tool {

FileKind kindOf(std::string_view path) {
    // Case counts: "a.png" is a picture, "a.PNG" is Other.
    const auto ends = [path](std::string_view suffix) { return path.ends_with(suffix); };
    if (ends(".csb")) return FileKind::Layout;
    if (ends(".ExportJson")) return FileKind::Animation;
    if (ends(".plist")) return FileKind::Particles;
    if (ends(".atlas")) return FileKind::AtlasIndex;
    if (ends(".png")) return FileKind::Picture;
    if (ends(".mp3") || ends(".wav")) return FileKind::Sound;
    return FileKind::Other;
}

std::string_view kindName(FileKind kind) {
    switch (kind) {
    case FileKind::Layout: return "layout";
    case FileKind::Animation: return "animation";
    case FileKind::Particles: return "particle effect";
    case FileKind::AtlasIndex: return "atlas index";
    case FileKind::Picture: return "picture";
    case FileKind::Sound: return "sound";
    case FileKind::Other: return "other";
    }
    return "?";
}

std::optional<std::string> readFile(const std::string& path, std::string& problem) {
    // Opened at its end, so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        problem = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(in.tellg());
    // Checked before the buffer is allocated. A failed tellg gives -1, which becomes a huge
    // unsigned size and is turned down here too.
    if (size > engine::formats::kMaxFileBytes) {
        problem = "larger than 16 MiB";
        return std::nullopt;
    }
    in.seekg(0);
    std::string bytes(size, '\0');
    // A short read counts as a failure; an empty file reads zero bytes and gives an empty string.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        problem = "cannot read";
        return std::nullopt;
    }
    return bytes;
}

} // namespace assets_tool
