/*
 * Builds the window-sized containers and the two rectangle nodes on top of Node. The factories
 * return autoreleased objects, so a caller must retain them or add them to a parent before the
 * pool drains.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Stage.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The window size is read once, at construction, so the stage must know it before a layer or scene
// is made.
void fillWindow(Node* n) {
    n->setIgnoresAnchorForPosition(true);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setContentSize(Stage::shared().windowSize());
}
} // namespace

Layer::Layer() {
    setClassName("Layer");
    fillWindow(this);
}

Layer* Layer::create() { return autoreleased(new Layer()); }

Scene::Scene() {
    setClassName("Scene");
    fillWindow(this);
}

Scene* Scene::create() { return autoreleased(new Scene()); }

Scene* sceneWith(Node* layer) {
    Scene* scene = Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

ColorLayer::ColorLayer() { setClassName("ColorLayer"); }

ColorLayer* ColorLayer::create(Color4 color) { return create(color, Stage::shared().windowSize()); }

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = autoreleased(new ColorLayer());
    // Alpha becomes the node's opacity, so it also fades children that cascade.
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) {
    renderer.drawSolid(world, Rect{{0, 0}, contentSize()}, color(), opacity);
}

ClippingRectNode::ClippingRectNode() { setClassName("ClippingRectNode"); }

ClippingRectNode* ClippingRectNode::create(Rect region) {
    auto* n = autoreleased(new ClippingRectNode());
    // The region is separate from the content size, which stays as it was.
    n->region_ = region;
    return n;
}

} // namespace engine
