/*
 * Writes to a temporary file and renames it over the target only once everything has succeeded, so
 * readers find the old contents or the complete new ones.
 */
#include "engine/base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view contents) {
    // Placed beside the target because rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return "cannot write \"" + path + "\": " + std::strerror(errno);
    // mkstemp makes the file private; the finished file is readable like any other.
    fchmod(fd, 0644);
    const char* data = contents.data();
    std::size_t left = contents.size();
    int error = 0;
    while (left > 0 && error == 0) {
        // A write may take only part of the data, so the loop advances by n; an interrupted call
        // is simply repeated.
        const ssize_t n = write(fd, data, left);
        if (n > 0) {
            data += n;
            left -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            error = errno;
        }
    }
    // Closing can report a late write error; an earlier error is kept.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return "cannot write \"" + path + "\": " + std::strerror(error);
    }
    return std::nullopt;
}

} // namespace engine
