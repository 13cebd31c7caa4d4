#pragma once
// Where the program finds its asset root: the folder --assets names; else
// "assets" beside the program, as the build lays it out; else the data
// folder an install puts beside the program's games/ folder
// (share/games/witchparty), so an installed game runs from anywhere without
// options.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/HostOptions.h"

namespace host {

// The folder the running program lies in; empty when the system cannot tell.
std::filesystem::path programFolder();

// The folders looked in, in order, when --assets names none.
std::vector<std::filesystem::path> assetSearchPath(const std::filesystem::path& programFolder);

// Why `folder` is not an asset root (missing, not a folder, unreadable, or
// holding none of the game's files), in words that follow its name; nullopt when it is one.
std::optional<std::string> notAnAssetRoot(const std::filesystem::path& folder);

// Sets options.assets to the asset root to use. Gives the one line that
// stops the run when there is none: the --assets folder is not one, or no
// folder of the search path is.
std::optional<std::string> chooseAssetFolder(HostOptions& options, const std::filesystem::path& programFolder);

} // namespace host
