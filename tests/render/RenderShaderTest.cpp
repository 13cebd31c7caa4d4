// Shader programs from files in the asset root, a program per sprite, and
// what happens when a shader does not build.

#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>

#include "engine/render/ShaderProgram.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {


// Draws red squares with programs built from shader files and checks the resulting pixels, the
// caching of programs and the lines logged on failure. ShaderFiles writes the sources below into a
// temporary asset root, from which programs are made by file name. When a broken shader is noticed
// depends on the context: with one, createWithFiles gives null at once; without one it returns a
// program, and the failure shows at the first draw, where the standard program stands in. The
// vertex shader applies no matrix, so positions must reach it already in clip space.
constexpr const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() { gl_Position = a_position; v_color = a_color; v_texCoord = a_texCoord; }
)";

// The weights add up to 1, so white stays white. Pure red gives 0.299 x 255, about 76, which is
// the grey the tests expect.
constexpr const char* kGrayFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    lowp vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    lowp float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(g, g, g, c.a);
}
)";

// The undeclared name makes the compile fail, and a test looks for that very word in the log to
// see that the compiler's message is passed on.
constexpr const char* kBrokenFragment = "void main() { gl_FragColor = nonsense; }";

// Asset root with the shader files, reset after each test.
class ShaderFiles {
public:
    ShaderFiles() {
        write("gray.vsh", kVertex);
        write("gray.fsh", kGrayFragment);
        write("broken.fsh", kBrokenFragment);
    }

private:
    void write(const char* name, const char* text) { std::ofstream(folder_.path() / name) << text; }
    support::TempFolder folder_;
    // Declared after folder_, whose path it needs; being destroyed in reverse order, the asset
    // root is also released before the folder goes.
    AssetRootScope root_{folder_.path().string()};
};

class RenderShader : public RenderTest {
protected:
    // A red square at the window's centre drawn with `program`.
    void drawRedSquareWith(ShaderProgram* program) {
        // The square is 20 pixels wide and covers 40..60 both ways, so the probe at (50, 50) lies
        // well inside it.
        auto* sprite = Sprite::createWithTexture(Texture::create(solidImage(20, 20, {255, 0, 0, 255})));
        sprite->setPosition(50, 50);
        sprite->setProgram(program);
        scene_->addChild(sprite);
        drawFrame();
    }
    ShaderFiles files_;
};

TEST_F(RenderShader, ProgramFromFilesDrawsItsSprite) {
    ShaderProgram* gray = ShaderProgram::createWithFiles("gray.vsh", "gray.fsh");
    ASSERT_NE(gray, nullptr);
    drawRedSquareWith(gray);
    EXPECT_TRUE(near(windowPixel(50, 50), {76, 76, 76, 255}, 2));
}

TEST_F(RenderShader, ShaderThatDoesNotCompileGivesNoneAndNamesTheFile) {
    LogCapture logs;
    EXPECT_EQ(ShaderProgram::createWithFiles("gray.vsh", "broken.fsh"), nullptr);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("broken.fsh"), std::string::npos) << logs.lines[0];
    EXPECT_NE(logs.lines[0].find("nonsense"), std::string::npos) << "the compiler's message: " << logs.lines[0];
}

TEST_F(RenderShader, MissingShaderFileGivesNoneAndNamesTheFile) {
    LogCapture logs;
    // The fragment file is valid, so the one line logged can only be about the missing vertex
    // file.
    EXPECT_EQ(ShaderProgram::createWithFiles("absent.vsh", "gray.fsh"), nullptr);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("absent.vsh"), std::string::npos) << logs.lines[0];
}

TEST_F(RenderShader, StandardProgramIsCachedAndDrawsLikeNoProgram) {
    EXPECT_EQ(ShaderProgram::standardTextured(), ShaderProgram::standardTextured());
    drawRedSquareWith(ShaderProgram::standardTextured());
    EXPECT_TRUE(near(windowPixel(50, 50), {255, 0, 0, 255}, 1));
}

TEST_F(RenderShader, KeptProgramIsBuiltOnceForTheRun) {
    LogCapture logs;
    ShaderProgram* gray = ShaderProgram::keptWithFiles("gray.vsh", "gray.fsh");
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->builds());
    EXPECT_EQ(ShaderProgram::keptWithFiles("gray.vsh", "gray.fsh"), gray);
    drawRedSquareWith(gray);
    EXPECT_TRUE(near(windowPixel(50, 50), {76, 76, 76, 255}, 2));

    ShaderProgram* broken = ShaderProgram::keptWithFiles("gray.vsh", "broken.fsh");
    // Unlike createWithFiles, this hands back an object even when the build fails. The object
    // remembers the failure, so asking again neither compiles nor logs a second time; callers must
    // ask builds() rather than test for null.
    ASSERT_NE(broken, nullptr) << "kept, so that it is not built again";
    EXPECT_FALSE(broken->builds());
    EXPECT_EQ(ShaderProgram::keptWithFiles("gray.vsh", "broken.fsh"), broken);
    EXPECT_FALSE(broken->builds());
    ASSERT_EQ(logs.lines.size(), 1u) << "the broken program, once";
    EXPECT_NE(logs.lines[0].find("broken.fsh"), std::string::npos) << logs.lines[0];
    // A file that cannot be read still gives null. This comes after the lines are counted, so
    // anything logged here does not upset the count.
    EXPECT_EQ(ShaderProgram::keptWithFiles("absent.vsh", "gray.fsh"), nullptr);
}

// Programs and textures made before any context exists (as a game sets up
// before its window) are built at their first draw, and again in a new
// context after the old one is gone.
TEST(RenderWithoutContext, ProgramsAndTexturesAreMadeAtTheirFirstDrawInEachContext) {
    ShaderFiles files;
    // Held by Ptr because the programs and the texture must outlive both rounds of the loop, while
    // window, app and scene are made anew in each.
    Ptr<ShaderProgram> gray = ShaderProgram::createWithFiles("gray.vsh", "gray.fsh");
    Ptr<ShaderProgram> broken = ShaderProgram::createWithFiles("gray.vsh", "broken.fsh");
    ASSERT_TRUE(gray);
    ASSERT_TRUE(broken) << "cannot be checked before a context exists";
    Ptr<Texture> red = Texture::create(solidImage(20, 20, {255, 0, 0, 255}));

    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context == 0 ? "first context" : "second context");
        // Declared first in the round and so destroyed last: the renderer and the app go while the
        // window still exists.
        auto window = openOffscreenWindow(100, 100);
        ASSERT_NE(window, nullptr);
        HeadlessApp app(Size{100, 100});
        Renderer renderer;
        renderer.attachTo(app.stage());
        Scene* scene = Scene::create();
        for (ShaderProgram* program : {gray.get(), broken.get()}) {
            auto* sprite = Sprite::createWithTexture(red.get());
            // Centres at 25 and 75 put the squares on 15..35 and 65..85, so each probe sees one
            // program only.
            sprite->setPosition(program == gray.get() ? 25 : 75, 50);
            sprite->setProgram(program);
            scene->addChild(sprite);
        }
        app.stage().runScene(scene);
        // Capturing starts before the first step because that is where the programs are built, and
        // the broken one reports itself.
        LogCapture logs;
        app.step();
        EXPECT_TRUE(near(windowPixel(25, 50), {76, 76, 76, 255}, 2));
        EXPECT_TRUE(near(windowPixel(75, 50), {255, 0, 0, 255}, 1)) << "broken: the standard program";
        ASSERT_EQ(logs.lines.size(), 1u) << "the broken program, once per context";
        EXPECT_NE(logs.lines[0].find("broken.fsh"), std::string::npos) << logs.lines[0];
        // A second frame in the same context must not try the broken program again, so the count
        // stays at one.
        app.step();
        EXPECT_EQ(logs.lines.size(), 1u);
    }
}

} // namespace
} // namespace engine::test
