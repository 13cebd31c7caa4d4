#include "engine/graphics/Texture.h"

namespace engine {

Texture* Texture::create(int width, int height, std::string name) {
    return autoreleased(new Texture(width < 0 ? 0 : width, height < 0 ? 0 : height, std::move(name)));
}

} // namespace engine
