/*
 * Greys a sprite by swapping its shader program; null sprites are skipped.
 */
#include "rooms/shopping/GreyLook.h"

#include "assets/shaders/names.h"

using namespace engine;

GreyLook::GreyLook()
    : program_(ShaderProgram::createWithFiles(assets::kGreyVertexShader, assets::kGreyFragmentShader)) {}

void GreyLook::apply(Sprite* sprite) const {
    if (sprite && program_) sprite->setProgram(program_.get());
}

// Sets the standard program whatever the sprite drew with before apply, which keeps no record of
// it.
void GreyLook::remove(Sprite* sprite) {
    if (sprite) sprite->setProgram(ShaderProgram::standardTextured());
}
