// Whether a touch lands where a sprite's picture is drawn, not only inside
// its box: pictures have clear margins, and a decoration in front must not
// take a touch on one behind where it shows nothing. The alpha of each
// texture file is read once and kept at a quarter of its size in each
// direction (a finger is far larger than four pixels).

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameOther.h"

namespace {

using engine::Vec2;

constexpr int kCell = 4;           // texture pixels a mask cell covers, each way
constexpr std::uint8_t kDrawn = 8; // alpha above this counts as drawn

// The most opaque alpha in each cell of a texture file; empty when it cannot be read.
struct AlphaMask {
    int width = 0, height = 0; // in cells
    std::vector<std::uint8_t> alpha;
};

const AlphaMask& maskOf(const std::string& file) {
    static std::map<std::string, AlphaMask> masks;
    auto found = masks.find(file);
    if (found != masks.end()) return found->second;
    AlphaMask mask;
    if (auto image = engine::readPngAsset(file)) {
        mask.width = (image->width + kCell - 1) / kCell;
        mask.height = (image->height + kCell - 1) / kCell;
        mask.alpha.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                std::uint8_t& cell = mask.alpha[static_cast<std::size_t>(y / kCell) * mask.width + x / kCell];
                cell = std::max(cell, image->pixel(x, y)[3]);
            }
        }
    }
    return masks.emplace(file, std::move(mask)).first->second;
}

} // namespace

bool GameOther::isDrawnAt(engine::Node* node, Vec2 point) {
    if (!getIsClickNode(node, point)) return false;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    engine::Texture* texture = sprite ? sprite->texture() : nullptr;
    // A node of no picture of a file (made in code, or none) is drawn all over its box.
    if (!texture || texture->name().empty() || texture->rowsBottomUp()) return true;
    const AlphaMask& mask = maskOf(texture->name());
    if (mask.alpha.empty()) return true;
    const Vec2 local = node->convertToNodeSpace(point);
    const engine::Rect rect = sprite->textureRect();
    // The texture rectangle counts its rows from the bottom of the texture.
    const float x = rect.minX() + (sprite->flippedX() ? rect.size.width - local.x : local.x);
    const float fromBottom = rect.minY() + (sprite->flippedY() ? rect.size.height - local.y : local.y);
    const int column = static_cast<int>(x) / kCell;
    const int row = (texture->height() - 1 - static_cast<int>(fromBottom)) / kCell;
    if (column < 0 || row < 0 || column >= mask.width || row >= mask.height) return false;
    return mask.alpha[static_cast<std::size_t>(row) * mask.width + column] > kDrawn;
}
