#pragma once
// A node that shows a picture, or a rectangle of a texture. Its content size
// is the picture's size. Default anchor (0.5, 0.5).

#include <string>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // From a picture name. A missing picture gives a blank sprite (below)
    // and one log line naming it, so the game goes on.
    static Sprite* create(const std::string& picture);
    // A sprite that draws nothing, of the size the atlas index gives the
    // picture (0 when it lists none): for a picture that cannot be had, so
    // that what shows it keeps its place and its touch area.
    static Sprite* createBlank(const std::string& picture);
    // From a whole texture, or a rectangle of it; null texture gives an empty sprite.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    // An empty sprite.
    static Sprite* create();

    Texture* texture() const { return texture_.get(); }
    Rect textureRect() const { return rect_; }
    // The picture name it shows (a blank sprite: the one it stands for), or
    // empty when made from a texture.
    const std::string& pictureName() const { return picture_; }
    // Shows another picture and takes its size; a missing one keeps the current.
    bool setPicture(const std::string& picture);
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, Rect rect);

    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    // The program it is drawn with; null (the default) means the standard
    // textured program. The sprite retains it.
    ShaderProgram* program() const { return program_.get(); }
    void setProgram(ShaderProgram* program) { program_ = program; }

    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) override;

protected:
    Sprite();

private:
    Ptr<Texture> texture_;
    Ptr<ShaderProgram> program_;
    Rect rect_;
    std::string picture_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
