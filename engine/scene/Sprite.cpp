/*
 * Keeps a texture, the rectangle shown of it and the node's content size in step, and draws them
 * as one quad. The picture and texture setters all end in setTexture(texture, rect), which sets
 * the three together; draw() then reads them back.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/graphics/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setClassName("Sprite");
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() { return autoreleased(new Sprite()); }

Sprite* Sprite::create(const std::string& picture) {
    Sprite* s = create();
    // When the lookup fails, the unused sprite is left to the release pool, as create() has
    // already autoreleased it.
    return s->setPicture(picture) ? s : createBlank(picture);
}

Sprite* Sprite::createBlank(const std::string& picture) {
    Sprite* s = create();
    if (const auto size = Pictures::shared().listedSize(picture)) s->setContentSize(*size);
    s->picture_ = picture;
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* s = create();
    s->setTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    Sprite* s = create();
    s->setTexture(texture, rect);
    return s;
}

bool Sprite::setPicture(const std::string& picture) {
    auto found = Pictures::shared().find(picture);
    if (!found) return false;
    setTexture(found->texture.get(), found->rect);
    // Must follow setTexture(), which clears the name.
    picture_ = picture;
    return true;
}

void Sprite::setTexture(Texture* texture) { setTexture(texture, texture ? Rect{{0, 0}, texture->size()} : Rect{}); }

void Sprite::setTexture(Texture* texture, Rect rect) {
    texture_ = texture;
    rect_ = texture ? rect : Rect{};
    picture_.clear();
    setContentSize(rect_.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return;
    TexCoords coords = texCoordsOf(*texture_, rect_);
    // Swapping texture coordinates mirrors the picture inside an unchanged quad, so children and
    // the touch area stay as they were.
    if (flipX_) std::swap(coords.left, coords.right);
    if (flipY_) std::swap(coords.bottom, coords.top);
    renderer.drawQuad(texture_.get(), program_.get(), world, Rect{{0, 0}, rect_.size}, coords, color(), opacity);
}

} // namespace engine
