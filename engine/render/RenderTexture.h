#pragma once
// An off-screen picture that node trees are drawn into, and a node that
// shows it. Typical use (a photo of the window):
//     auto* photo = RenderTexture::create(width, height);
//     photo->begin();              // clears it to transparent
//     photo->drawTree(roomLayer);  // as it appears on screen
//     photo->end();
//     photo->writePngAtNextFrame(path);
//
// The node's content size is the picture's size, anchor (0.5, 0.5); it shows
// the picture through a child sprite. Drawing, reading back and writing need
// the renderer (Renderer::current()); without one they log one line and do
// nothing. The picture's content lives on the GPU and is lost with the
// context.

#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // A picture of `width` x `height` pixels (RGBA8); null when either is not positive.
    static RenderTexture* create(int width, int height);

    Texture* texture() const { return texture_.get(); }
    // The child that shows the picture.
    Sprite* sprite() const { return sprite_; }

    // Starts drawing into the picture, cleared to transparent. Does nothing
    // while already drawing into it.
    void begin();
    // Draws `tree` with all its children as it appears in the view (its
    // parents' transform and opacity included, and for the running scene
    // its fit into the view). Only between begin and end.
    void drawTree(Node* tree);
    // Sends what was drawn; later drawing goes to the previous target again.
    void end();

    // The picture's pixels: straight alpha, top row first; empty when there
    // is no renderer.
    Image readPixels();
    // Writes the picture as a PNG with alpha, atomically (see writePng in
    // Image.h); false after one log line on failure. The path must end in ".png".
    bool writePng(const std::string& path);
    // The same, right after the next frame is drawn (so what was drawn this
    // frame is in it). The render texture is kept alive until then.
    void writePngAtNextFrame(const std::string& path);

protected:
    RenderTexture();
    ~RenderTexture() override;

private:
    bool prepareFramebuffer();

    Ptr<Texture> texture_;
    Sprite* sprite_ = nullptr; // a child
    std::uint32_t framebuffer_ = 0;
    std::uint32_t generation_ = 0;
    bool drawing_ = false;
};

} // namespace engine
