/*
 * Switches a sprite's shader program between one shared grey program and the engine's standard
 * textured one.
 */
#include "rooms/shopping/GreyLook.h"

#include "assets/shaders/names.h"

using namespace engine;

namespace {

ShaderProgram* greyProgram() {
    return ShaderProgram::keptWithFiles(assets::kGreyVertexShader, assets::kGreyFragmentShader);
}

} // namespace

void GreyLook::prepare() { greyProgram(); }

GreyLook::GreyLook() : program_(greyProgram()) {
    // A program that does not build becomes null here, so apply needs only its null test.
    if (program_ && !program_->builds()) program_ = nullptr;
}

void GreyLook::apply(Sprite* sprite) const {
    if (sprite && program_) sprite->setProgram(program_.get());
}

void GreyLook::remove(Sprite* sprite) {
    if (sprite) sprite->setProgram(ShaderProgram::standardTextured());
}
