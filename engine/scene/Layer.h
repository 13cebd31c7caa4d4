#pragma once
// Full-window containers. A layer or scene fills the window and is placed by
// its bottom-left corner whatever its anchor, which stays the centre of
// scaling and rotation (default (0.5, 0.5)).

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    // Set-up hook for subclasses' factories; false means set-up failed.
    virtual bool init() { return true; }

protected:
    Layer();
};

class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

// Runs a freshly made layer's init(): the layer autoreleased, or null (and
// freed) when its set-up failed. For `create()` factories.
template <class T>
T* initialised(T* fresh) {
    if (!static_cast<Layer*>(fresh)->init()) {
        fresh->release();
        return nullptr;
    }
    return autoreleased(fresh);
}

// A new scene holding `layer` (an empty scene when it is null).
Scene* sceneWith(Node* layer);

// A layer painted in one colour. Fills the window unless given a size.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) override;

protected:
    ColorLayer();
};

// Draws its children only inside a rectangle of its own space.
class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create(Rect region);
    Rect clippingRegion() const { return region_; }
    void setClippingRegion(Rect r) { region_ = r; }
    bool clippingEnabled() const { return enabled_; }
    void setClippingEnabled(bool on) { enabled_ = on; }

    const Rect* clipRegion() const override { return enabled_ ? &region_ : nullptr; }

protected:
    ClippingRectNode();

private:
    Rect region_;
    bool enabled_ = true;
};

} // namespace engine
