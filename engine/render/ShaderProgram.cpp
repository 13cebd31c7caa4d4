/*
 * Turns GLSL source text into linked GL programs and keeps each one usable as contexts come and
 * go. The factories store the sources in an object; build() compiles and links them, and builds()
 * and use() call it only when the context generation differs from the one last tried. Generation 0
 * means no context, so building is put off. A failed build is remembered for its generation, so a
 * broken program is neither recompiled nor logged again at every draw.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/render/GpuContext.h"

namespace engine {

namespace {

constexpr const char* kTag = "shader";

constexpr const char* kStandardVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Texel and vertex colour are both premultiplied, so their plain product is too: half-transparent
// white (0.5 in all four channels) at half opacity gives 0.25 in all four, ready for the
// renderer's blending. The varyings state their precision because GLSL ES fragment shaders have no
// default one for floats.
constexpr const char* kStandardFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the terminating zero and is 0 when there is no log; at least one zeroed
    // char keeps text.data() a valid C string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message.empty() ? "no message" : message;
}

// Compiles one stage; 0 after a log line naming `what` when it fails.
GLuint compile(GLenum stage, const std::string& source, const std::string& what) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    log(LogPriority::Warning, kTag, "%s does not compile: %s", what.c_str(), infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
}

// The sources of two shader files and the label naming them; nullopt
// after one log line when a file cannot be read.
struct Sources {
    std::string vertex, fragment, label;
};
std::optional<Sources> readSources(const std::string& vertexFile, const std::string& fragmentFile) {
    auto vertex = readAssetText(vertexFile, kTag);
    // The second file is read only if the first was, so a failure logs once, and an empty
    // `fragment` stands for either failure.
    auto fragment = vertex ? readAssetText(fragmentFile, kTag) : std::nullopt;
    if (!fragment) return std::nullopt;
    return Sources{std::move(*vertex), std::move(*fragment), "\"" + vertexFile + "\" + \"" + fragmentFile + "\""};
}

} // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource, std::string label)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)), label_(std::move(label)) {}

ShaderProgram::~ShaderProgram() {
    // After a context change the old name is void and may belong to another object in the new
    // context, so it is deleted only under the generation that made it.
    if (glName_ && generation_ == gpu::generation()) glDeleteProgram(glName_);
}

ShaderProgram* ShaderProgram::createWithFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    auto sources = readSources(vertexFile, fragmentFile);
    if (!sources) return nullptr;
    return createWithSources(std::move(sources->vertex), std::move(sources->fragment), std::move(sources->label));
}

ShaderProgram* ShaderProgram::createWithSources(std::string vertexSource, std::string fragmentSource,
                                                std::string label) {
    auto* program = autoreleased(new ShaderProgram(std::move(vertexSource), std::move(fragmentSource), std::move(label)));
    // Without a context the program is returned unbuilt, and a compile error shows only at first
    // use.
    if (gpu::generation() != 0 && !program->build()) return nullptr;
    return program;
}

ShaderProgram* ShaderProgram::keptWithFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    // By path: the files of another asset root make another program.
    static std::map<std::string, Ptr<ShaderProgram>, std::less<>> kept;
    const std::string key = assetRoot() + "\n" + vertexFile + "\n" + fragmentFile;
    if (const auto it = kept.find(key); it != kept.end()) return it->second.get();
    auto sources = readSources(vertexFile, fragmentFile);
    if (!sources) return nullptr;
    auto* program = autoreleased(
        new ShaderProgram(std::move(sources->vertex), std::move(sources->fragment), std::move(sources->label)));
    // The result is ignored on purpose: a program that fails to build is still kept, so later asks
    // get the same object. Unreadable files are not kept and are tried again.
    program->builds();
    kept.emplace(key, program);
    return program;
}

ShaderProgram* ShaderProgram::standardTextured() {
    static Ptr<ShaderProgram> standard(
        autoreleased(new ShaderProgram(kStandardVertex, kStandardFragment, "the standard textured program")));
    return standard.get();
}

bool ShaderProgram::build() {
    // Recorded before compiling, so that a failure also counts as this generation's attempt.
    generation_ = gpu::generation();
    glName_ = 0;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_, label_ + " (vertex)");
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource_, label_ + " (fragment)") : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at linking, so they are bound first; the renderer's attribute
    // setup relies on them being the same for all programs.
    glBindAttribLocation(program, kPositionLocation, "a_position");
    glBindAttribLocation(program, kColorLocation, "a_color");
    glBindAttribLocation(program, kTexCoordLocation, "a_texCoord");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log(LogPriority::Warning, kTag, "%s does not link: %s", label_.c_str(), infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    // glUniform1i acts on the program in use. This leaves the new program current, which is
    // harmless to drawing because the renderer calls use() before each batch.
    glUseProgram(program);
    if (GLint sampler = glGetUniformLocation(program, "u_texture"); sampler >= 0) glUniform1i(sampler, 0);
    glName_ = program;
    return true;
}

bool ShaderProgram::builds() {
    const std::uint32_t now = gpu::generation();
    if (now == 0) return true;
    // Built under generation 1 and asked under 2, it builds again; if that fails, generation_ is 2
    // and glName_ 0, so further calls return false without compiling.
    if (generation_ != now) build();
    return glName_ != 0;
}

bool ShaderProgram::use() {
    // The generation is tested here as well because builds() answers true without a context, when
    // there may be no name to use.
    if (gpu::generation() == 0 || !builds()) return false;
    glUseProgram(glName_);
    return true;
}

} // namespace engine
