#include "engine/base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string failure(const std::string& path, const std::string& why) { return "cannot write \"" + path + "\": " + why; }

// Writes all of `contents` to `fd`; 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = write(fd, data, left);
        if (n > 0) {
            data += n;
            left -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

bool writtenInto(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

// What stands at `path` and is not a regular file, as a reason to refuse it.
const char* refusal(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISBLK(mode)) return "it is a block device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

// A FIFO or a character device, written into. A FIFO that nobody reads
// would block the game for ever: it is refused.
std::optional<std::string> writeInto(const std::string& path, std::string_view contents) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure(path, errno == ENXIO ? "nothing reads from the FIFO" : std::strerror(errno));
    struct stat opened {};
    int error = fstat(fd, &opened) != 0 ? errno : 0;
    // Swapped since it was looked at: nothing else is written into.
    if (error == 0 && !writtenInto(opened.st_mode)) {
        close(fd);
        return failure(path, refusal(opened.st_mode));
    }
    if (error == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
    if (error == 0) error = writeAll(fd, contents);
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return failure(path, std::strerror(error));
    return std::nullopt;
}

std::optional<std::string> replace(const std::string& path, std::string_view contents) {
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return failure(path, std::strerror(errno));
    // mkstemp makes the file private; the finished file is readable like any other.
    fchmod(fd, 0644);
    int error = writeAll(fd, contents);
    // Flushed before it replaces the old file: a full disk or a lost
    // connection shows here, not after the answer.
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return failure(path, std::strerror(error));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view contents) {
    struct stat at {};
    if (lstat(path.c_str(), &at) != 0) {
        if (errno == ENOENT) return replace(path, contents);
        return failure(path, std::strerror(errno));
    }
    std::string file = path;
    if (S_ISLNK(at.st_mode)) {
        // The link stays; what it names is written (opening follows it, and
        // so does stat, even to a pipe behind /dev/stdout).
        if (stat(path.c_str(), &at) != 0) return failure(path, std::string("a link to nothing: ") + std::strerror(errno));
        if (S_ISREG(at.st_mode)) {
            char* resolved = realpath(path.c_str(), nullptr);
            if (!resolved) return failure(path, std::strerror(errno));
            file = resolved;
            std::free(resolved);
        }
    }
    if (S_ISREG(at.st_mode)) return replace(file, contents);
    if (writtenInto(at.st_mode)) return writeInto(path, contents);
    return failure(path, refusal(at.st_mode));
}

} // namespace engine
