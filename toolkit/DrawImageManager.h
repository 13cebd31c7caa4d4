#pragma once
// The paint-reveal surface: under a round brush that follows the finger, the
// pixels of a sprite's picture are replaced by (or blended toward) those of a
// second picture of the same size. The kitchen spreads cream on the cake
// with it. Painted pictures stay in a cache by picture name for the whole
// run, so painting the same picture again goes on where it stopped.
//
// Points are in the painted sprite's own space (origin bottom left), one
// point per pixel: (x, y) is column x of row height - 1 - y.
// A singleton, never destroyed; main thread only.

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"

enum DRAWTYPE {
    DRAWTYPE_REVEAL = 0,  // copy source pixels into the cached picture
    DRAWTYPE_OVERLAY = 1, // paint a fresh overlay, merged into the cached picture at the end
    DRAWTYPE_BLEND = 2,   // move the cached pixels 40 % toward the source at each stamp
};

// One brush stamp, in pixel coordinates, bounds included. A circular stamp
// counts only the disc inscribed in the square.
struct DrawRect {
    int left = 0, right = 0, bottom = 0, top = 0;
    bool circular = false;
};

// A picture painted so far, by name.
struct DrawImageIcon {
    std::string name;
    engine::Image image;
};

class DrawImageManager : public engine::Node {
public:
    static DrawImageManager* getInstance();

    // Starts a painting of `picture` on `sprite`, revealing `source`.
    void setDrawImage(engine::Sprite* sprite, const std::string& picture, const std::string& source, DRAWTYPE mode,
                      int brush, bool lineFilling);
    void onBeganTouch(engine::Vec2 point);
    void onMovedTouch(engine::Vec2 point);
    // The next move's stroke starts from `point`; nothing is painted.
    void startStroke(engine::Vec2 point) { last_ = point; }
    // Ends the painting: merges an overlay, lets go of the source and texture.
    void onEndTouch();

    // The cached picture of that name, loaded from its file on a miss; null
    // (after one log line) when the file cannot be read.
    engine::Image* getDrawImageIcon(const std::string& name);
    // Puts every cached picture of that name back to its file's pixels.
    void initDrawImage(const std::string& name);
    // If pixels changed: the painted sprite shows them (only changed rows go up).
    void addSpriteTexture();

    // ---- the steps of a touch ---------------------------------------------------
    // A round brush stamp at the point.
    void decodePointVector(engine::Vec2 point);
    // A square stamp of the line filling: `alongY` reaches the brush sideways
    // and 5 up and down, else 5 sideways and the brush up and down.
    void decodeLineVector(engine::Vec2 point, bool alongY);
    // Applies the pending stamps by copying / by blending.
    void decodeImageCopyData();
    void decodeImageClearData();
    // Merges the overlay into the cached picture (overlay mode).
    void decodeConsolidation();

    // What the current painting shows, for tests and tools.
    const engine::Image* targetImage() const { return target_; }
    engine::Sprite* paintedSprite() const { return painted_.get(); }
    engine::Texture* texture() const { return texture_.get(); }

private:
    DrawImageManager();
    void fillLine(engine::Vec2 point);
    void applyStamps();
    template <class Paint>
    void forEachStampedPixel(Paint paint);
    bool ready() const;

    engine::Image* target_ = nullptr; // the cached picture, or overlay_
    engine::Image overlay_;           // the fresh picture of overlay mode
    engine::Image source_;
    engine::Ptr<engine::Sprite> painted_;
    engine::Ptr<engine::Texture> texture_;
    engine::Vec2 last_;
    std::vector<DrawRect> pending_;
    std::string currentName_;
    DRAWTYPE mode_ = DRAWTYPE_REVEAL;
    int brush_ = 0;
    bool lineFilling_ = false;
    bool changed_ = false;
    int firstChangedRow_ = 0, lastChangedRow_ = -1; // top-first rows changed since the last upload
    std::deque<DrawImageIcon> cache_;               // a deque keeps `target_` valid as it grows
};
