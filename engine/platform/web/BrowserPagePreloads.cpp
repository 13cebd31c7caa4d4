/*
 * Each entry in the map ties a browser decode number to a texture and a count of bands sent. Both
 * step(), once a frame, and finish(), on demand, run an entry through decoded(), which makes the
 * texture, then send(), which fills it from the top band count onward. Entries leave through
 * forget() or clear(), which also release the browser's side. The GL calls need the context
 * current.
 */
#include "engine/platform/web/BrowserPagePreloads.h"

#include <GLES2/gl2.h>

#include "engine/base/AssetRoot.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"

// The browser's half (web_pictures.js).
extern "C" {
int wp_picture_decode(const char* path, int bandRows);
// As decoded() reads it: 0 is still decoding, above 0 is done with width and height in `size`,
// below 0 is failed.
int wp_picture_state(int decode, int* size);
void wp_picture_send_band(int decode, int band, int firstRow);
void wp_picture_forget(int decode);
}

namespace engine {

namespace {

constexpr const char* kTag = "picture";
// Rows a band: the browser crops the decoded picture into bands before we know
// its width, so they are counted for the widest page (2048 pixels).
constexpr int kBandRows = static_cast<int>(PagePreloads::kBytesPerFrame / (2048 * 4));

} // namespace

void PagePreloads::clear() {
    for (auto& [file, f] : files_) wp_picture_forget(f.decode);
    files_.clear();
}

void PagePreloads::start(const std::string& file) {
    // A second start would overwrite the decode number of the first, which could then no longer be
    // forgotten.
    if (pending(file) || !isPlainName(file)) return;
    const std::string path = assetRoot() + "/" + file;
    files_[file].decode = wp_picture_decode(path.c_str(), kBandRows);
}

bool PagePreloads::decoded(const std::string& file, File& f, bool& failed) {
    failed = false;
    if (f.texture) return true;
    int size[2] = {0, 0};
    const int state = wp_picture_state(f.decode, size);
    if (state == 0) return false;
    if (state > 0) f.texture = Texture::createFilledOnGpu(file, size[0], size[1]);
    // Also true when the browser succeeded but no texture could be made.
    failed = !f.texture;
    return !failed;
}

bool PagePreloads::send(File& f, int bands) {
    // Rounds up so a short last band counts: with 512 rows a band, 1100 rows give 3 bands.
    const int all = (f.texture->height() + kBandRows - 1) / kBandRows;
    for (; f.bandsSent < all && bands > 0; ++f.bandsSent, --bands) {
        glBindTexture(GL_TEXTURE_2D, f.texture->glName());
        wp_picture_send_band(f.decode, f.bandsSent, f.bandsSent * kBandRows);
    }
    return f.bandsSent == all;
}

Ptr<Texture> PagePreloads::forget(Files::iterator it, bool complete) {
    wp_picture_forget(it->second.decode);
    // Taken before the erase, which destroys the entry and its reference.
    Ptr<Texture> texture = complete ? it->second.texture : nullptr;
    if (complete) log(LogPriority::Debug, kTag, "\"%s\": decoded by the browser", it->first.c_str());
    files_.erase(it);
    return texture;
}

Ptr<Texture> PagePreloads::finish(const std::string& file) {
    const auto it = files_.find(file);
    if (it == files_.end()) return nullptr;
    bool failed = false;
    const bool ready = decoded(it->first, it->second, failed);
    if (!ready && !failed) {
        log(LogPriority::Debug, kTag, "\"%s\": wanted before the browser had decoded it; read the usual way",
            file.c_str());
    }
    // The && keeps send() from an entry without a texture; 1 << 30 stands for all remaining bands.
    return forget(it, ready && send(it->second, 1 << 30));
}

std::optional<std::pair<std::string, Ptr<Texture>>> PagePreloads::step() {
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        bool failed = false;
        if (!decoded(it->first, it->second, failed)) {
            if (!failed) continue; // still decoding
            forget(it, false);     // left to the usual way, which says what is wrong
            return std::nullopt;
        }
        if (!send(it->second, 1)) return std::nullopt; // more next frame
        // Copied because forget() erases the key.
        std::string file = it->first;
        Ptr<Texture> texture = forget(it, true);
        return std::pair{std::move(file), std::move(texture)};
    }
    return std::nullopt;
}

} // namespace engine
