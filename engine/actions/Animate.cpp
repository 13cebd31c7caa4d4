/*
 * Plays a list of pictures on a sprite as a function of the progress t. start() remembers what the
 * sprite shows, and update() turns t into a picture index and touches the sprite only when that
 * index changes. At t = 1 the sprite gets its earlier look back or keeps the last picture.
 */
#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(std::vector<std::string> pictures, double delayPerFrame, unsigned loops, bool restoreFirst) {
    return autoreleased(new Animate(std::move(pictures), delayPerFrame, loops, restoreFirst));
}

std::vector<std::string> Animate::numberedPictures(const char* pattern, int first, int last) {
    return numberedPictureNames(pattern, first, last);
}

// The size is read for the duration before the list is moved away, because the base is initialised
// first.
Animate::Animate(std::vector<std::string> pictures, double delay, unsigned loops, bool restore)
    : Action(delay * static_cast<double>(pictures.size()) * loops), pictures_(std::move(pictures)), loops_(loops),
      restore_(restore) {}

void Animate::start(Node* target) {
    Action::start(target);
    // No index matches -1, so the first step of a new run sets its picture.
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->pictureName() : std::string();
    originalTexture_ = sprite ? sprite->texture() : nullptr;
    originalRect_ = sprite ? sprite->textureRect() : Rect{};
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || pictures_.empty() || loops_ == 0) return;
    if (t >= 1.0) {
        if (restore_ && !original_.empty()) {
            sprite->setPicture(original_);
        } else if (restore_) { // made from a texture, or empty: back to exactly that
            sprite->setTexture(originalTexture_.get(), originalRect_);
        } else {
            sprite->setPicture(pictures_.back());
        }
        return;
    }
    const auto count = static_cast<double>(pictures_.size());
    const auto total = count * loops_;
    // With 3 pictures and 2 loops, t = 0.75 gives 4.5, so frame 4 and picture 1.
    const auto frame = std::min(static_cast<std::size_t>(t * total), static_cast<std::size_t>(total) - 1);
    const int index = static_cast<int>(frame % pictures_.size());
    if (index != shown_) {
        shown_ = index;
        sprite->setPicture(pictures_[static_cast<std::size_t>(index)]);
    }
}

} // namespace engine
