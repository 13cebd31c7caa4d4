/*
 * Chooses the folder for photos, tests that it can be written, and gives each photo a path of its
 * own. The environment and the test for a taken name come in as functions, so the choice of folder
 * and of name rests on the arguments alone. nextPath joins the pieces: it makes the folder, takes
 * the local time and records the path it hands out, which lastWritten later looks for on the disk.
 */
#include "host/PhotoFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unistd.h>

#include "engine/base/Log.h"

namespace host {

std::filesystem::path userPicturesFolder(const std::optional<std::string>& xdgUserDirAnswer,
                                         const std::function<std::optional<std::string>(const char*)>& env) {
    const auto home = env("HOME");
    // Compared as paths, not as text, so a doubled slash inside the answer does not hide that it
    // is home. Without HOME there is nothing to compare with, and an answer that is not empty is
    // taken.
    const auto isFolder = [&](const std::optional<std::string>& p) {
        return p && !p->empty() && (!home || std::filesystem::path(*p) != std::filesystem::path(*home));
    };
    // xdg-user-dir answers with home itself when no pictures folder is set up.
    if (isFolder(xdgUserDirAnswer)) return *xdgUserDirAnswer;
    if (const auto fromEnv = env("XDG_PICTURES_DIR"); isFolder(fromEnv)) return *fromEnv;
    if (home && !home->empty()) return std::filesystem::path(*home) / "Pictures";
    return {};
}

std::filesystem::path uniquePhotoPath(const std::filesystem::path& folder, const std::tm& when,
                                      const std::function<bool(const std::filesystem::path&)>& taken) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    const std::string base = std::string("witchparty-") + stamp;
    std::filesystem::path path = folder / (base + ".png");
    // Counting starts at 2 because the plain name is the first: three photos at 14:30:05 end in
    // -143005.png, -143005-2.png and -143005-3.png.
    for (int n = 2; taken(path); ++n) path = folder / (base + "-" + std::to_string(n) + ".png");
    return path;
}

std::optional<std::string> makeWritableFolder(const std::filesystem::path& folder) {
    const std::string named = "the photo folder \"" + folder.string() + "\"";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return named + " cannot be made: " + error.message();
    if (!std::filesystem::is_directory(folder, error)) return named + " is not a folder";
    // Permissions alone do not tell (root ignores them, read-only mounts do
    // not show in them): only a real write does.
    std::string probe = (folder / ".witchparty-write-test-XXXXXX").string();
    // mkstemp fills in the six X in place and creates a new file, so the test overwrites nothing
    // and probe then holds the name to remove.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return named + " cannot be written: " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

std::string PhotoFolder::nextPath() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error || !std::filesystem::is_directory(folder_)) {
        engine::log(engine::LogPriority::Warning, "host", "photo folder \"%s\": cannot be made (%s)",
                    folder_.c_str(), error ? error.message().c_str() : "not a folder");
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto path = uniquePhotoPath(folder_, local, [this](const std::filesystem::path& p) {
        std::error_code ignored;
        // Two photos asked for within one second get the same stamp; the set tells them apart
        // while the first file is not on the disk yet.
        return handedOut_.count(p) > 0 || std::filesystem::exists(p, ignored);
    });
    handedOut_.insert(path);
    last_ = path.string();
    return last_;
}

bool PhotoFolder::lastWritten() const {
    std::error_code ignored;
    return !last_.empty() && std::filesystem::is_regular_file(last_, ignored);
}

} // namespace host
