/*
 * Paints one picture into another on the CPU and shows the result through a texture. setDrawImage
 * picks the target and source; each touch then queues stamps in pending_, applies them to the
 * target's pixels and uploads the band of rows that changed. onEndTouch closes the painting, after
 * which touches change nothing until the next setDrawImage. Reveal and blend write straight into
 * the cached picture, while overlay mode works on a separate copy that is merged at the end.
 */
#include "toolkit/DrawImageManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"

using namespace engine;

namespace {

constexpr const char* kTag = "paint";
// Half the short side of a line-filling stamp, in pixels.
constexpr int kLineReach = 5;
// Points beyond this are far off any picture; keeps the integer cuts defined.
constexpr float kFarAway = 100000;

// Cut towards zero, as the stamps' bounds are.
int cut(float v) { return static_cast<int>(std::clamp(v, -kFarAway, kFarAway)); }

} // namespace

DrawImageManager::DrawImageManager() { setClassName("DrawImageManager"); }

DrawImageManager* DrawImageManager::getInstance() {
    static DrawImageManager* instance = new DrawImageManager(); // one reference, held for the run
    return instance;
}

// The pointer stays good while the cache grows, as entries are only added at the back of a deque.
// A failed read is not cached, so the next call tries the file again.
Image* DrawImageManager::getDrawImageIcon(const std::string& name) {
    for (DrawImageIcon& icon : cache_) {
        if (icon.name == name) return &icon.image;
    }
    std::optional<Image> image = readPngAsset(name);
    if (!image) return nullptr;
    cache_.push_back({name, std::move(*image)});
    return &cache_.back().image;
}

// The pixels are replaced inside the existing entry, so pointers to its image stay valid. If the
// file cannot be read, the painted pixels stay.
void DrawImageManager::initDrawImage(const std::string& name) {
    for (DrawImageIcon& icon : cache_) {
        if (icon.name != name) continue;
        if (std::optional<Image> fresh = readPngAsset(name)) icon.image = std::move(*fresh);
    }
}

void DrawImageManager::setDrawImage(Sprite* sprite, const std::string& picture, const std::string& source,
                                    DRAWTYPE mode, int brush, bool lineFilling) {
    lineFilling_ = lineFilling;
    brush_ = brush;
    mode_ = mode;
    pending_.clear();
    texture_ = nullptr; // a new painting gets its own texture; the last sprite keeps its own
    std::optional<Image> loaded = readPngAsset(source);
    source_ = loaded ? std::move(*loaded) : Image{};
    if (mode == DRAWTYPE_OVERLAY) {
        Sprite* overlay = Sprite::create(picture);
        overlay->setAnchorPoint({0, 0});
        overlay->setPosition(0, 0);
        if (sprite) sprite->addChild(overlay);
        painted_ = overlay;
        std::optional<Image> fresh = readPngAsset(picture);
        overlay_ = fresh ? std::move(*fresh) : Image{};
        target_ = overlay_.empty() ? nullptr : &overlay_;
    } else {
        painted_ = sprite;
        target_ = getDrawImageIcon(picture);
    }
    // Must be set before addSpriteTexture, which names the new texture with it;
    // decodeConsolidation later finds the cached picture by it.
    currentName_ = picture;
    if (target_ && !source_.empty() &&
        (target_->width != source_.width || target_->height != source_.height)) {
        log(LogPriority::Warning, kTag, "\"%s\" is %dx%d but \"%s\" is %dx%d; nothing is painted", picture.c_str(),
            target_->width, target_->height, source.c_str(), source_.width, source_.height);
        // An empty source makes ready() false, so stamps are dropped, yet the target is still
        // shown below.
        source_ = Image{};
    }
    changed_ = true;
    firstChangedRow_ = 0;
    lastChangedRow_ = target_ ? target_->height - 1 : -1;
    addSpriteTexture();
}

// Both pictures are indexed with the same column and row, so stamping needs both present;
// setDrawImage has already ruled out different sizes.
bool DrawImageManager::ready() const { return target_ && !source_.empty(); }

void DrawImageManager::addSpriteTexture() {
    if (!changed_ || !target_ || !painted_) return;
    if (!texture_) {
        texture_ = Texture::create(*target_, currentName_);
        painted_->setTexture(texture_.get());
    } else if (lastChangedRow_ >= firstChangedRow_) { // only the rows a stamp changed go up
        texture_->updateRows(target_->rgba, firstChangedRow_, lastChangedRow_ - firstChangedRow_ + 1);
    }
    changed_ = false;
    // An inverted range means no changed rows: the first changed row r then sets both ends to r
    // through min and max.
    firstChangedRow_ = target_->height;
    lastChangedRow_ = -1;
}

// ---- stamps -------------------------------------------------------------------

void DrawImageManager::decodePointVector(Vec2 point) {
    // A brush of 10 at (50.7, 20) covers columns 40 to 60 and heights 10 to 30.
    pending_.push_back({cut(point.x - static_cast<float>(brush_)), cut(point.x + static_cast<float>(brush_)),
                        cut(point.y - static_cast<float>(brush_)), cut(point.y + static_cast<float>(brush_)), true});
}

void DrawImageManager::decodeLineVector(Vec2 point, bool alongY) {
    const float across = static_cast<float>(alongY ? brush_ : kLineReach);
    const float along = static_cast<float>(alongY ? kLineReach : brush_);
    pending_.push_back({cut(point.x - across), cut(point.x + across), cut(point.y - along), cut(point.y + along), false});
}

// Steps one pixel at a time along the longer axis, so a fast move leaves no gaps. From (10, 10) to
// (14, 12) the slope is 0.5 and the centres are (10, 10), (11, 10.5), (12, 11) and (13, 11.5); the
// round stamp covers the end point. Without movement both counts are 0 and the undefined slope is
// never used.
void DrawImageManager::fillLine(Vec2 point) {
    const float dx = point.x - last_.x;
    const float dy = point.y - last_.y;
    const int nx = cut(std::fabs(dx));
    const int ny = cut(std::fabs(dy));
    const float slope = dy / dx; // only used where dx is not 0, or infinite where dividing gives 0
    if (ny < nx) {
        for (int i = 0; i < nx; ++i) {
            const float s = static_cast<float>(dx > 0 ? i : -i);
            decodeLineVector({last_.x + s, last_.y + s * slope}, false);
        }
    } else {
        for (int i = 0; i < ny; ++i) {
            const float s = static_cast<float>(dy > 0 ? i : -i);
            decodeLineVector({last_.x + s / slope, last_.y + s}, true);
        }
    }
}

template <class Paint>
void DrawImageManager::forEachStampedPixel(Paint paint) {
    const int w = target_->width, h = target_->height;
    const long long r2 = static_cast<long long>(brush_) * brush_;
    for (const DrawRect& stamp : pending_) {
        // Recovers the centre from the upper bounds, 60 - 10 = 50 in the case above; only circular
        // stamps use it.
        const int cx = stamp.right - brush_, cy = stamp.top - brush_;
        // Clipping to the picture leaves an empty range for a stamp that lies wholly outside.
        for (int x = std::max(stamp.left, 0); x <= std::min(stamp.right, w - 1); ++x) {
            for (int y = std::max(stamp.bottom, 0); y <= std::min(stamp.top, h - 1); ++y) {
                if (stamp.circular) {
                    const long long ddx = x - cx, ddy = y - cy;
                    if (ddx * ddx + ddy * ddy > r2) continue;
                }
                const int row = h - 1 - y;
                if (paint(target_->pixel(x, row), source_.pixel(x, row))) {
                    changed_ = true;
                    firstChangedRow_ = std::min(firstChangedRow_, row);
                    lastChangedRow_ = std::max(lastChangedRow_, row);
                }
            }
        }
    }
    // Emptied after use, or the next move would blend the same stamps in again.
    pending_.clear();
}

void DrawImageManager::decodeImageCopyData() {
    if (!ready()) return pending_.clear();
    forEachStampedPixel([](std::uint8_t* to, const std::uint8_t* from) {
        // Equal pixels report no change, so going over a finished spot uploads nothing.
        if (std::equal(from, from + 4, to)) return false;
        std::copy(from, from + 4, to);
        return true;
    });
}

// Each stamp moves the pixel again, so overlapping stamps add up: 100 toward 200 becomes 140, then
// 164.
void DrawImageManager::decodeImageClearData() {
    if (!ready()) return pending_.clear();
    forEachStampedPixel([](std::uint8_t* to, const std::uint8_t* from) {
        bool any = false;
        for (int c = 0; c < 4; ++c) {
            // The integer part of 0.6 x target + 0.4 x source, exactly.
            const auto v = static_cast<std::uint8_t>((6 * to[c] + 4 * from[c]) / 10);
            any = any || v != to[c];
            to[c] = v;
        }
        return any;
    });
}

void DrawImageManager::applyStamps() {
    if (mode_ == DRAWTYPE_BLEND) {
        decodeImageClearData();
    } else {
        decodeImageCopyData();
    }
}

// ---- a touch ------------------------------------------------------------------

void DrawImageManager::onBeganTouch(Vec2 point) {
    last_ = point;
    decodePointVector(point);
    applyStamps();
    addSpriteTexture();
}

void DrawImageManager::onMovedTouch(Vec2 point) {
    decodePointVector(point);
    if (lineFilling_) fillLine(point);
    applyStamps();
    // Updated only after fillLine, which draws from the previous point to this one.
    last_ = point;
    addSpriteTexture();
}

// Weights each channel by the overlay's alpha: 100 under 200 at alpha 128 gives 38300 / 255 = 150.
// Pictures of different byte sizes are left unmerged.
void DrawImageManager::decodeConsolidation() {
    Image* cached = getDrawImageIcon(currentName_);
    if (!cached || overlay_.empty() || cached->rgba.size() != overlay_.rgba.size()) return;
    std::uint8_t* to = cached->rgba.data();
    const std::uint8_t* from = overlay_.rgba.data();
    for (std::size_t i = 0; i < cached->rgba.size(); i += 4) {
        const unsigned a = from[i + 3];
        for (std::size_t c = 0; c < 4; ++c) {
            to[i + c] = static_cast<std::uint8_t>((to[i + c] * (255 - a) + from[i + c] * a) / 255);
        }
    }
    if (painted_ && painted_->parent()) {
        // The parent gets the merged picture before the overlay sprite goes, so the painting stays
        // visible.
        if (auto* base = dynamic_cast<Sprite*>(painted_->parent())) base->setTexture(Texture::create(*cached, currentName_));
        painted_->removeFromParent();
    }
    painted_ = nullptr;
}

void DrawImageManager::onEndTouch() {
    if (mode_ == DRAWTYPE_OVERLAY) {
        // The merge reads overlay_, so it runs before the image is emptied; target_ pointed at
        // that image and is cleared too.
        decodeConsolidation();
        overlay_ = Image{};
        target_ = nullptr;
    }
    source_ = Image{};
    texture_ = nullptr;
    pending_.clear();
}
