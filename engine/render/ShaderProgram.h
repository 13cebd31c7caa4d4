#pragma once
// A GLSL ES 1.00 shader program for sprites. Every program takes the
// standard vertex attributes, bound to fixed locations before linking:
//     attribute vec4 a_position;   // location 0, already in clip space
//     attribute vec4 a_color;      // location 1, premultiplied colour
//     attribute vec2 a_texCoord;   // location 2
// and samples its texture from `uniform sampler2D u_texture` (unit 0).
// Positions arrive in clip space, so programs need no matrix.
//
// A program keeps its sources: it is compiled and linked with the current
// context when made (or at its first use, when made before any context),
// and again after a context is lost.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
public:
    static constexpr std::uint32_t kPositionLocation = 0;
    static constexpr std::uint32_t kColorLocation = 1;
    static constexpr std::uint32_t kTexCoordLocation = 2;

    // From the two shader files, found by plain name in the asset root.
    // Null (after one log line naming the file and the compiler's or
    // linker's message) when a file cannot be read or does not build.
    static ShaderProgram* createWithFiles(const std::string& vertexFile, const std::string& fragmentFile);
    // From source text; `label` names it in log lines. Null when it does not build.
    static ShaderProgram* createWithSources(std::string vertexSource, std::string fragmentSource, std::string label);
    // The program of the two shader files kept for the run: the first ask
    // reads the files and builds it, later asks give the same program
    // without building again. Null (after one log line naming the file) when
    // a file cannot be read; whether the program builds, builds() says.
    static ShaderProgram* keptWithFiles(const std::string& vertexFile, const std::string& fragmentFile);
    // The standard program for textured, coloured sprites (the one every
    // sprite uses unless given another). Made once and cached; never null.
    static ShaderProgram* standardTextured();

    const std::string& label() const { return label_; }
    // Whether the program builds with the current context (built now if it
    // is not yet; one log line when it does not); true while no context is
    // current, as its first use then tells.
    bool builds();

    // ---- renderer side ------------------------------------------------------
    // Makes the program current; false (after a log line on the first
    // failure) when it cannot be built with the current context.
    bool use();

private:
    ShaderProgram(std::string vertexSource, std::string fragmentSource, std::string label);
    ~ShaderProgram() override;
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::string label_;
    std::uint32_t glName_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
