/*
 * Turns a plain file name into a path directly under the root, logging and refusing other names.
 */
#include "engine/base/AssetRoot.h"

#include "engine/base/Log.h"

namespace engine {

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::optional<std::string> assetPath(const std::string& root, const std::string& name, const char* tag) {
    if (!isPlainName(name)) {
        log(LogPriority::Warning, tag, "asset \"%s\": not a plain file name", name.c_str());
        return std::nullopt;
    }
    // An empty root gives the bare name, relative to the working directory.
    if (root.empty()) return name;
    return root.back() == '/' ? root + name : root + "/" + name;
}

} // namespace engine
