/*
 * Opens windows through Window::open and checks the GL context behind them: drawable size, buffer
 * depths, ES version, and a generation number that is non-zero while the window lives and 0 once
 * it is gone. The driver test changes an environment variable of the whole process, so it puts the
 * old value back at its end.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "engine/platform/Window.h"
#include "tests/render/RenderFixture.h"
#include "engine/render/GpuContext.h"

namespace engine::test {
namespace {

TEST(RenderWindow, OffscreenWindowHasTheAskedSizeAndBuffers) {
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    options.offscreen = true;
    auto window = Window::open(options);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(gpu::generation(), 0u);
    EXPECT_EQ(window->drawableSize(), (Size{320, 200}));

    GLint bits[4] = {};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[1]);
    glGetIntegerv(GL_DEPTH_BITS, &bits[2]);
    glGetIntegerv(GL_STENCIL_BITS, &bits[3]);
    EXPECT_EQ(bits[0], 8);
    EXPECT_EQ(bits[1], 8);
    EXPECT_EQ(bits[2], 24);
    EXPECT_EQ(bits[3], 8);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("OpenGL ES", 0), 0u) << version;

    window.reset();
    EXPECT_EQ(gpu::generation(), 0u);
}

// SDL_VIDEODRIVER names a driver that does not exist: offscreen windows
// open all the same, others fail with one line.
TEST(RenderWindow, OffscreenOverridesTheDriverChoiceOthersFollowIt) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);

    WindowOptions offscreen;
    offscreen.offscreen = true;
    // The window is a temporary that dies with this statement, so its context is gone before the
    // generation is compared with 0 below.
    EXPECT_NE(Window::open(offscreen), nullptr);
    LogCapture logs;
    EXPECT_EQ(Window::open(WindowOptions{}), nullptr) << "the earlier offscreen window does not stick";
    EXPECT_EQ(gpu::generation(), 0u);
    EXPECT_EQ(logs.lines.size(), 1u);

    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        // A variable that was unset is removed again; setting it to "" would leave it defined.
        unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
} // namespace engine::test
