/*
 * Checks the two layouts in order, title first, and stops at the first that fails. A layout passes
 * when its file opens, decodes and holds a node for each name asked of it. Nothing decoded is
 * kept: only the message, or nullopt, leaves here.
 */
#include "shell/EssentialFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/selection/names.h"
#include "assets/title/names.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/layout/LayoutDecoder.h"

namespace {

// What is wrong with the layout `name`, read quietly (the caller gives the
// one line), or nullopt.
std::optional<std::string> layoutProblem(const char* name, const char* const* nodes, std::size_t nodeCount) {
    const std::filesystem::path path = std::filesystem::path(engine::assetRoot()) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string("it cannot be read (") + std::strerror(errno) + ")";
    // An empty file sets the fail bit of `bytes` but still yields an empty string, so the decoder
    // judges it like other content.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string problem;
    const auto layout = engine::decodeLayout(bytes.str(), problem);
    if (!layout) return "it is damaged (" + problem + ")";
    // A name may match at any depth of the tree. With a count of 0 the loop never runs, so the
    // title can pass a null `nodes`.
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const bool found = std::any_of(layout->nodes.begin(), layout->nodes.end(),
                                       [&](const engine::LayoutNode& n) { return n.name == nodes[i]; });
        if (!found) return std::string("it is damaged (no node \"") + nodes[i] + "\")";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> damagedEssentialFile() {
    struct Essential {
        const char* file;
        const char* const* nodes;
        std::size_t nodeCount;
    };
    const Essential essentials[] = {
        {assets::kTitleLayout, nullptr, 0},
        {assets::kSelectionLayout, assets::kHouseNodes.data(), assets::kHouseNodes.size()},
    };
    for (const Essential& e : essentials) {
        if (auto problem = layoutProblem(e.file, e.nodes, e.nodeCount)) {
            return "the game cannot be played without \"" + (std::filesystem::path(engine::assetRoot()) / e.file).string() +
                   "\": " + *problem;
        }
    }
    return std::nullopt;
}
