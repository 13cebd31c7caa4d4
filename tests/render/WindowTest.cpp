/*
 * Opens real windows, mostly offscreen, and checks what they give: the size and buffers asked for,
 * a refusal beyond the GPU's limits, and the choice of video driver. GL is queried directly, so a
 * window must be open, with its context current, while a test asks. The context generation, shared
 * by the whole process, is nonzero while a window lives and 0 once it is gone.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <optional>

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
    // glGetString gives null without a current context; rfind from position 0 finds the text at
    // the very start or not at all.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("OpenGL ES", 0), 0u) << version;

    window.reset();
    EXPECT_EQ(gpu::generation(), 0u);
}

// The GPU's own limits decide: a drawable as large as they allow opens, and
// any side beyond the smaller of the two is refused with that limit.
TEST(RenderWindow, RefusesADrawableBeyondTheGpusTextureAndRenderbufferSize) {
    WindowOptions options;
    options.width = 16;
    options.height = 16;
    options.offscreen = true;
    auto probe = Window::open(options);
    ASSERT_NE(probe, nullptr);
    GpuLimits gpu;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpu.texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &gpu.renderbuffer);
    // The limits are already copied into gpu, so the probe closes before the next window opens.
    probe.reset();
    const int largest = std::min(gpu.texture, gpu.renderbuffer);
    options.width = largest;
    EXPECT_NE(Window::open(options), nullptr) << "as wide as the GPU draws";

    struct Case {
        int width, height;
        GpuLimits limits;
        std::optional<std::string> refusal;
    };
    // Made-up limits: the smaller of the two counts, and a side equal to it still passes, so 4096
    // opens and 4097 does not.
    for (const Case& c : {Case{4096, 4096, {4096, 8192}, std::nullopt},
                          Case{4097, 600, {4096, 8192}, "this GPU draws at most 4096x4096 pixels"},
                          Case{800, 8193, {16384, 8192}, "this GPU draws at most 8192x8192 pixels"}}) {
        EXPECT_EQ(beyondGpuLimits(c.width, c.height, c.limits), c.refusal) << c.width << "x" << c.height;
    }
}

// SDL_VIDEODRIVER names a driver that does not exist: offscreen windows
// open all the same, others fail with one line.
TEST(RenderWindow, OffscreenOverridesTheDriverChoiceOthersFollowIt) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied, because setenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);

    WindowOptions offscreen;
    offscreen.offscreen = true;
    EXPECT_NE(Window::open(offscreen), nullptr);
    LogCapture logs;
    EXPECT_EQ(Window::open(WindowOptions{}), nullptr) << "the earlier offscreen window does not stick";
    EXPECT_EQ(gpu::generation(), 0u);
    EXPECT_EQ(logs.lines.size(), 1u);

    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
} // namespace engine::test
