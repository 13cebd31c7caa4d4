#pragma once
// The grey look of goods that cannot be had yet, drawn by the program of
// "gray.vsh" and "gray.fsh". One compiled program serves every grey sprite
// of a shop (the look is the same for all of them); a missing or broken
// shader file is logged once and the goods keep their colours.

#include "engine/base/Ptr.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

class GreyLook {
public:
    // Reads and builds the program (one log line if it cannot).
    GreyLook();

    // Draws the sprite in greys.
    void apply(engine::Sprite* sprite) const;
    // Gives the sprite back the standard textured look.
    static void remove(engine::Sprite* sprite);

private:
    engine::Ptr<engine::ShaderProgram> program_;
};
