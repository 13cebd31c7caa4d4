#pragma once
// The built asset root as a folder of its own, where a test may damage a
// file: every file is a link to the built one until the test replaces it.
// A damaged picture that an atlas page also holds would never be read; the
// copy then goes without the atlas index, so that every picture loads from
// its own file and the damage shows.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "engine/graphics/AtlasIndex.h"

namespace support {

class AssetCopy {
public:
    AssetCopy() {
        for (const auto& entry : std::filesystem::directory_iterator(WP_BUILT_ASSETS)) {
            std::filesystem::create_symlink(entry.path(), temp_.path() / entry.path().filename());
        }
    }

    const std::filesystem::path& path() const { return temp_.path(); }

    // Keeps only the first `bytes` of the file, as a copy cut short would.
    void cutShort(const std::string& file, std::size_t bytes) {
        picturesLooseIfOnAPage(file);
        const auto target = std::filesystem::read_symlink(path() / file);
        std::ifstream in(target, std::ios::binary);
        std::string head(bytes, '\0');
        in.read(head.data(), static_cast<std::streamsize>(bytes));
        head.resize(static_cast<std::size_t>(in.gcount()));
        replace(file, head);
    }
    // Takes the file away, as a copy that lost it would.
    void remove(const std::string& file) {
        picturesLooseIfOnAPage(file);
        std::filesystem::remove(path() / file);
    }
    // Puts `bytes` in the place of the file.
    void replace(const std::string& file, const std::string& bytes) {
        picturesLooseIfOnAPage(file);
        std::filesystem::remove(path() / file);
        std::ofstream(path() / file, std::ios::binary) << bytes;
    }

private:
    void picturesLooseIfOnAPage(const std::string& file) {
        std::ifstream in(path() / engine::kAtlasIndexFile);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::string problem;
        const auto index = engine::decodeAtlasIndex(text, problem);
        if (!index) return;
        for (const engine::AtlasPage& page : index->pages) {
            for (const engine::AtlasFrame& frame : page.frames) {
                if (frame.picture == file) std::filesystem::remove(path() / engine::kAtlasIndexFile);
            }
        }
    }

    TempFolder temp_;
};

} // namespace support
