#pragma once
// Every asset file is found by plain name in one folder, the asset root.

#include <optional>
#include <string>

namespace engine {

// True for a plain file name: not empty, not "." or "..", no folder part.
bool isPlainName(const std::string& name);

// The path of the asset `name` in `root`. A name that is empty or has a
// folder part ("a/b.png", "..") is refused: it logs one line under `tag`
// naming it and gives nullopt, so nothing outside the root is ever read.
std::optional<std::string> assetPath(const std::string& root, const std::string& name, const char* tag);

} // namespace engine
