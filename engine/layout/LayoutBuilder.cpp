/*
 * Turns the flat, depth-first record list of a decoded layout into a tree of live nodes.
 * loadLayoutFile reads the bytes, loadLayout decodes them and buildLayout links the nodes; each
 * passes null up when the step before it gave nothing. buildLayout works in one pass with a stack
 * of parents, so a record's place in the list alone decides its parent.
 */
#include "engine/layout/LayoutBuilder.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/formats/FilePictures.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/scene/Sprite.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

constexpr const char* kTag = "layout";

Node* makeNode(const LayoutNode& d, formats::FilePictures& pictures) {
    Node* node = nullptr;
    if (d.kind == LayoutClass::Sprite) {
        Sprite* sprite = pictures.sprite(d.picture, "node " + formats::quoted(d.name));
        sprite->setFlippedX(d.flipX);
        sprite->setFlippedY(d.flipY);
        node = sprite;
    } else {
        node = Node::create();
        // Only plain nodes take the stored size; the decoder insists that a sprite's is 0.
        node->setContentSize(d.size);
    }
    node->setName(d.name);
    node->setTag(d.tag);
    node->setPosition(d.position);
    node->setAnchorPoint(d.anchor);
    node->setScale(d.scaleX, d.scaleY);
    node->setRotation(d.rotation);
    node->setVisible(d.visible);
    node->setOpacity(d.opacity);
    node->setColor(d.color);
    return node;
}

} // namespace

Node* buildLayout(const LayoutData& layout, const std::string& file) {
    if (layout.nodes.empty()) {
        log(LogPriority::Error, kTag, "%s: the layout has no nodes", file.c_str());
        return nullptr;
    }
    // Parents still waiting for children, with how many they still expect.
    struct Open {
        Node* node;
        std::uint32_t left;
    };
    // Child counts 2, 1, 0, 0 run like this: the root opens with 2 left, the second node takes one
    // place and opens with 1, the third fills that. Before the fourth, the second node is popped
    // at 0, so the fourth goes to the root.
    std::vector<Open> open;
    formats::FilePictures pictures(kTag, file);
    Node* root = nullptr;
    for (const LayoutNode& d : layout.nodes) {
        Node* node = makeNode(d, pictures);
        while (!open.empty() && open.back().left == 0) open.pop_back();
        if (open.empty()) {
            if (root) {
                log(LogPriority::Error, kTag, "%s: node %s lies outside the tree", file.c_str(),
                    formats::quoted(d.name).c_str());
                return nullptr; // the pool frees what was built so far
            }
            root = node;
        } else {
            open.back().node->addChild(node, d.z);
            --open.back().left;
        }
        if (d.childCount > 0) open.push_back({node, d.childCount});
    }
    // The root gets no addChild call that would carry its z, so it is set here.
    root->setLocalZOrder(layout.nodes.front().z);
    return root;
}

Node* loadLayout(std::string_view bytes, const std::string& file) {
    std::string problem;
    auto layout = decodeLayout(bytes, problem);
    if (!layout) {
        log(LogPriority::Error, kTag, "%s: %s", file.c_str(), problem.c_str());
        return nullptr;
    }
    return buildLayout(*layout, file);
}

Node* loadLayoutFile(const std::string& file) {
    auto bytes = readAssetText(file, kTag);
    return bytes ? loadLayout(*bytes, file) : nullptr;
}

} // namespace engine
