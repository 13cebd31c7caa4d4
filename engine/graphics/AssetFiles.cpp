/*
 * Keeps the asset root folder and resolves asset names against it. The two readers get their path
 * from assetPath and give up when it returns none, while assetExists checks the name itself and
 * logs nothing.
 */
#include "engine/graphics/AssetFiles.h"

#include <filesystem>

#include "engine/base/AssetRoot.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"

namespace engine {

namespace {
std::string& root() {
    // Built on first call, so it is ready even for another file's static initializer.
    static std::string folder = "assets";
    return folder;
}
} // namespace

void setAssetRoot(std::string folder) { root() = std::move(folder); }

const std::string& assetRoot() { return root(); }

bool assetExists(const std::string& name) {
    if (!isPlainName(name)) return false;
    // With an error_code, a failed query counts as false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(root()) / name, ignored);
}

std::optional<std::string> readAssetText(const std::string& name, const char* tag) {
    auto path = assetPath(root(), name, tag);
    if (!path) return std::nullopt;
    std::string error;
    auto text = readWholeFile(*path, error);
    if (!text) log(LogPriority::Warning, tag, "\"%s\": %s", path->c_str(), error.c_str());
    return text;
}

std::optional<Image> readPngAsset(const std::string& name) {
    auto path = assetPath(root(), name, "png");
    if (!path) return std::nullopt;
    return readPng(*path);
}

} // namespace engine
