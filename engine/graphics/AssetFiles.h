#pragma once
// The one asset root that pictures and shaders are read from, by plain file
// name (no search paths). The host sets it from its --assets option.

#include <optional>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

// Default: "assets" (relative to the working folder).
void setAssetRoot(std::string folder);
const std::string& assetRoot();

// Whether the asset root holds a file of that plain name (nothing is logged).
bool assetExists(const std::string& name);
// The whole text of the named asset, or nullopt after one log line under
// `tag` naming the file and why (not a plain name, missing, unreadable).
std::optional<std::string> readAssetText(const std::string& name, const char* tag);
// The named PNG asset, or nullopt after one log line naming it and why.
std::optional<Image> readPngAsset(const std::string& name);

} // namespace engine
