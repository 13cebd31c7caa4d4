#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "engine/platform/Window.h"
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

} // namespace
} // namespace engine::test
