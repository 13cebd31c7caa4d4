#pragma once
// An offscreen window (SDL's offscreen driver, EGL) with a renderer drawing
// the stage's running scene, for rendering tests.

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Texture.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine::test {

using Rgba = std::array<int, 4>;

// Opens the offscreen window used by a rendering test.
inline std::unique_ptr<Window> openOffscreenWindow(int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    return Window::open(options);
}

// While alive, the window has no loader context: pages read ahead are sent
// a part a frame, as where a second context cannot be made.
class WithoutGpuLoader {
public:
    WithoutGpuLoader() : saved_(gpu::removeLoader()) {}
    ~WithoutGpuLoader() { gpu::installLoader(std::move(saved_)); }
    WithoutGpuLoader(const WithoutGpuLoader&) = delete;
    WithoutGpuLoader& operator=(const WithoutGpuLoader&) = delete;

private:
    gpu::LoaderContext saved_;
};

// An image of one colour (straight alpha).
inline Image solidImage(int width, int height, Rgba c) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        for (int k = 0; k < 4; ++k) image.rgba[i + k] = static_cast<std::uint8_t>(c[k]);
    }
    return image;
}

// The drawn window's pixel at (x, y), origin bottom left.
inline Rgba windowPixel(int x, int y) {
    std::uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

// A node kind that draws its texture with a blend mode of its own, the way
// particle effects add light.
class BlendedQuad : public Node {
public:
    static BlendedQuad* create(Texture* texture, BlendMode blend) {
        auto* q = autoreleased(new BlendedQuad());
        q->texture_ = texture;
        q->blend_ = blend;
        q->setContentSize(texture->size());
        return q;
    }
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) override {
        renderer.drawQuad(texture_.get(), nullptr, world, Rect{{0, 0}, contentSize()}, TexCoords{}, color(), opacity,
                          blend_);
    }

private:
    Ptr<Texture> texture_;
    BlendMode blend_ = BlendMode::Normal;
};

// Pictures and shaders come from `folder` while alive, and from the asset
// root before it afterwards; the picture and texture caches start and end
// empty, and what they loaded is freed.
class AssetRootScope {
public:
    explicit AssetRootScope(const std::string& folder) : previous_(assetRoot()) {
        setAssetRoot(folder);
        TextureCache::shared().installPictureLoader();
    }
    ~AssetRootScope() {
        Pictures::shared().setLoader({});
        Pictures::shared().clear();
        TextureCache::shared().clear();
        ReleasePool::drain(); // what the caches made and nobody kept goes now
        setAssetRoot(previous_);
    }
    AssetRootScope(const AssetRootScope&) = delete;
    AssetRootScope& operator=(const AssetRootScope&) = delete;

private:
    std::string previous_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        setLogSink([this](LogPriority, const std::string& tag, const std::string& message) {
            lines.push_back(tag + ": " + message);
        });
    }
    ~LogCapture() { setLogSink({}); }
    std::vector<std::string> lines;
};

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 100;

    void SetUp() override {
        window_ = openOffscreenWindow(kWidth, kHeight);
        ASSERT_NE(window_, nullptr) << "no offscreen GL ES 2.0 context (is Mesa's EGL installed? see tools/setup)";
        app_ = std::make_unique<HeadlessApp>(Size{kWidth, kHeight});
        renderer_ = std::make_unique<Renderer>();
        renderer_->attachTo(app_->stage());
        scene_ = Scene::create();
        app_->stage().runScene(scene_);
    }
    void TearDown() override {
        app_.reset();
        renderer_.reset();
        window_.reset();
    }

    // Runs one frame (the scene is drawn at its end).
    void drawFrame() { app_->step(); }

    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<Renderer> renderer_;
    Scene* scene_ = nullptr;
};

// Each channel within `tolerance` of the expected value.
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
    for (int k = 0; k < 4; ++k) {
        if (std::abs(actual[k] - expected[k]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << "), expected (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ") within " << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace engine::test
