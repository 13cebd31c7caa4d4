#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/graphics/Image.h"

namespace engine {

namespace {

constexpr const char* kTag = "png";

// Closes the file and removes the temporary file unless it was handed on.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
        int fd = mkstemp(path_.data());
        if (fd < 0) {
            error_ = std::strerror(errno);
            return;
        }
        fchmod(fd, 0644); // readable by the viewer or mail program it is handed to
        file_ = fdopen(fd, "wb");
        if (!file_) {
            error_ = std::strerror(errno);
            close(fd);
            std::remove(path_.c_str());
        }
    }
    ~TemporaryFile() {
        if (!file_) return;
        std::fclose(file_);
        std::remove(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    FILE* file() const { return file_; }
    const char* error() const { return error_.c_str(); }

    // Flushes the file to disk and renames it to `target`; on failure the
    // temporary file is gone.
    bool commit(const std::string& target) {
        if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) {
            error_ = std::strerror(errno);
            return false; // the destructor closes and removes it
        }
        int closed = std::fclose(file_);
        file_ = nullptr;
        if (closed != 0 || std::rename(path_.c_str(), target.c_str()) != 0) {
            error_ = std::strerror(errno);
            std::remove(path_.c_str());
            return false;
        }
        return true;
    }

private:
    std::string path_;
    std::string error_;
    FILE* file_ = nullptr;
};

} // namespace

std::optional<Image> readPng(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        log(LogPriority::Warning, kTag, "\"%s\": cannot open: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::optional<Image> result;
    if (png_image_begin_read_from_stdio(&png, file)) {
        png.format = PNG_FORMAT_RGBA;
        Image image;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.rgba.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) result = std::move(image);
    }
    if (!result) log(LogPriority::Warning, kTag, "\"%s\": not a readable PNG: %s", path.c_str(), png.message);
    png_image_free(&png);
    std::fclose(file);
    return result;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": the picture has no pixels", path.c_str());
        return false;
    }
    TemporaryFile temp(path);
    if (!temp.file()) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": %s", path.c_str(), temp.error());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    bool encoded = png_image_write_to_stdio(&png, temp.file(), 0, image.rgba.data(), 0, nullptr) != 0;
    std::string encodeError = png.message;
    png_image_free(&png);
    if (!encoded) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": %s", path.c_str(), encodeError.c_str());
        return false;
    }
    if (!temp.commit(path)) {
        log(LogPriority::Warning, kTag, "cannot write \"%s\": %s", path.c_str(), temp.error());
        return false;
    }
    return true;
}

} // namespace engine
