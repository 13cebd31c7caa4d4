#pragma once
// Where the game's photos go: a sub-folder of the user's pictures folder on
// the desktop, a given folder in headless runs. Every photo gets a new file
// name, so no photo ever replaces another.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace host {

// Name of the sub-folder made in the user's pictures folder.
inline constexpr const char* kPhotoSubfolder = "Witch Party";

// The user's pictures folder, by the desktop's rules: the answer of
// `xdg-user-dir PICTURES` when it names a folder other than home, else
// $XDG_PICTURES_DIR, else $HOME/Pictures. `env` reads an environment
// variable; empty when there is no home either.
std::filesystem::path userPicturesFolder(const std::optional<std::string>& xdgUserDirAnswer,
                                         const std::function<std::optional<std::string>(const char*)>& env);

// A file name for a photo taken at `when` (local time): "witchparty-YYYYMMDD-HHMMSS.png",
// then "-2", "-3", ... before ".png" while `taken` says the path is in use.
std::filesystem::path uniquePhotoPath(const std::filesystem::path& folder, const std::tm& when,
                                      const std::function<bool(const std::filesystem::path&)>& taken);

// Makes `folder` (and its parents) when missing and tries writing a file in
// it, which is removed again. Gives what is wrong in one line, or nullopt.
std::optional<std::string> makeWritableFolder(const std::filesystem::path& folder);

// What the player is told when a photo could not be saved.
inline constexpr const char* kPhotoNotSaved = "The photo could not be saved.";

class PhotoFolder {
public:
    explicit PhotoFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A new, unused path in the folder, which is created when missing. A path
    // counts as used once it exists or was handed out (its file is written a
    // frame later). Empty, after one log line, when the folder cannot be made.
    std::string nextPath();
    // The last path handed out, empty before the first.
    const std::string& lastPath() const { return last_; }
    // Whether the last photo is on the disk (its file was written).
    bool lastWritten() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::set<std::filesystem::path> handedOut_;
    std::string last_;
};

} // namespace host
