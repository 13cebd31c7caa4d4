// Finding nodes in a tree, copying sprites, naming particle files.

#include "toolkit/GameOther.h"

namespace {

// Depth first, the node itself before its children: the first match in child order wins, even if a
// later branch holds one nearer the root. A null start gives null.
template <class Match>
engine::Node* seek(engine::Node* node, const Match& match) {
    if (!node) return nullptr;
    if (match(node)) return node;
    for (engine::Node* child : node->children()) {
        if (engine::Node* found = seek(child, match)) return found;
    }
    return nullptr;
}

} // namespace

engine::Node* GameOther::seekNodeByTag(engine::Node* node, int tag) {
    return seek(node, [tag](engine::Node* n) { return n->tag() == tag; });
}

engine::Node* GameOther::seekNodeByName(engine::Node* node, const std::string& name) {
    return seek(node, [&name](engine::Node* n) { return n->name() == name; });
}

// Shares the texture instead of copying pixels. The sprite's own position, scale and tag are not
// carried over, so the caller sets them. Only direct, visible children are copied; their own
// children are not.
engine::Sprite* GameOther::cloneSprite(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::Sprite* clone = engine::Sprite::createWithTexture(sprite->texture(), sprite->textureRect());
    clone->setRotation(sprite->rotation());
    clone->setFlippedX(sprite->flippedX());
    clone->setFlippedY(sprite->flippedY());
    clone->setAnchorPoint(sprite->anchorPoint());
    clone->setName(sprite->name());
    for (engine::Node* child : sprite->children()) {
        auto* childSprite = dynamic_cast<engine::Sprite*>(child);
        if (!child->isVisible()) continue;
        // A visible child that is not a sprite becomes an empty one, so its tag, name and position
        // can still be found in the clone.
        engine::Sprite* copy = childSprite ? engine::Sprite::createWithTexture(childSprite->texture(), childSprite->textureRect())
                                           : engine::Sprite::create();
        copy->setTag(child->tag());
        copy->setName(child->name());
        copy->setPosition(child->position());
        copy->setScale(child->scale());
        clone->addChild(copy);
    }
    return clone;
}

// "fire" gives "fire_android.plist"; a null name gives just the ending.
std::string GameOther::getPlatformPlist(const char* name) { return std::string(name ? name : "") + "_android.plist"; }
