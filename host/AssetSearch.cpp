#include "host/AssetSearch.h"

#include <SDL.h>

#include <array>

#include "assets/pictures/names.h"
#include "assets/title/names.h"

namespace host {

namespace fs = std::filesystem;

fs::path programFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder(base);
    // The path holds its own copy by now; SDL's string has to be given back with SDL_free.
    SDL_free(base);
    return folder;
}

std::vector<fs::path> assetSearchPath(const fs::path& programFolder) {
    // Without this, an empty folder would turn into a plain relative "assets", looked up wherever
    // the program was started.
    if (programFolder.empty()) return {};
    return {(programFolder / "assets").lexically_normal(), (programFolder / WP_INSTALLED_ASSETS).lexically_normal()};
}

std::optional<std::string> notAnAssetRoot(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // A folder on the way that may not be searched, or the folder not read.
    constexpr const char* kUnreadable = "cannot be read: permission denied";
    if (error == std::errc::permission_denied) return kUnreadable;
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    if (fs::directory_iterator(folder, error); error == std::errc::permission_denied) return kUnreadable;
    // The files the game starts with: a folder with none of them is some
    // other folder, not a damaged asset root (which the game gets through,
    // a log line per missing file).
    constexpr std::array kStartFiles = {assets::kSplashPicture, assets::kLoadingPicture, assets::kTitleLayout};
    for (const char* file : kStartFiles) {
        if (fs::is_regular_file(folder / file, error)) return std::nullopt;
        if (error == std::errc::permission_denied) return kUnreadable;
    }
    return std::string("holds none of the game's files (such as \"") + kStartFiles[0] +
           "\"); the build makes them in build/assets";
}

std::optional<std::string> chooseAssetFolder(HostOptions& options, const fs::path& programFolder) {
    // A named folder is final: when it fails, the search path is not tried.
    if (!options.assets.empty()) {
        if (const auto problem = notAnAssetRoot(options.assets)) {
            return "the asset folder \"" + options.assets + "\" " + *problem;
        }
        return std::nullopt;
    }
    std::string looked;
    for (const fs::path& folder : assetSearchPath(programFolder)) {
        if (!notAnAssetRoot(folder)) {
            options.assets = folder.string();
            return std::nullopt;
        }
        // Builds the list for the message: two failed folders read "A" and "B".
        looked += (looked.empty() ? "\"" : " and \"") + folder.string() + "\"";
    }
    if (looked.empty()) return "cannot tell where the program lies, so no asset folder was found; name one with --assets DIR";
    return "no asset folder found (looked in " + looked + "); name one with --assets DIR";
}

} // namespace host
