/*
 * Reads a file in 64 KB chunks into one string; the handle closes itself on each return path, and
 * failures come back as text in `error`.
 */
#include "engine/base/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[64 * 1024];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) bytes.append(chunk, got);
    // fread gives 0 both at the end of the file and on a failure; ferror tells them apart, so a
    // partly read file is not returned as whole.
    if (std::ferror(file.get())) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
