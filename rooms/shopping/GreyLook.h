#pragma once
// The grey look of goods that cannot be had yet, drawn by the program of
// "gray.vsh" and "gray.fsh". One compiled program serves every grey sprite
// of every visit to the shop (the look is the same for all of them); it is
// kept for the run, and built ahead (prepare) so that the shop's first
// frame waits for no compiler. A missing or broken shader file is logged
// and the goods keep their colours.

#include "engine/base/Ptr.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

class GreyLook {
public:
    // Builds the program, kept for the run, unless it is built already.
    static void prepare();
    // The kept program (built now if it is not yet).
    GreyLook();

    // Draws the sprite in greys.
    void apply(engine::Sprite* sprite) const;
    // Gives the sprite back the standard textured look.
    static void remove(engine::Sprite* sprite);

private:
    engine::Ptr<engine::ShaderProgram> program_;
};
