/*
 * Draws one layout, animation or particle effect into an off-screen picture and writes it as a
 * PNG. renderFile reads the file, opens an off-screen window for its graphics context, points the
 * asset root at the file's folder and lets build make the node tree; build calls pose for an
 * animation and steps a particle effect forward to the wanted time. The order of setting up and
 * taking down matters, since renderer, textures and nodes all depend on the context.
 */
#include "tools/assets-tool/Render.h"

#include <charconv>
#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "tools/assets-tool/AssetFile.h"

namespace assets_tool {

namespace {

constexpr float kParticleStep = 1.0f / 60;

// Plays the named or numbered movement and shows it at `time`; false after a line to `err`.
bool pose(engine::Armature* armature, const RenderOptions& o, std::ostream& err) {
    // With no movement asked for, the armature stays as it was created and the time is not used.
    if (o.movement.empty()) return true;
    auto& animation = armature->animation();
    int index = -1;
    const auto [end, ec] = std::from_chars(o.movement.data(), o.movement.data() + o.movement.size(), index);
    // Only text that is a number to its last character counts as an index. "2" is movement 2,
    // while "walk" and "2fast" are looked up as names.
    if (ec != std::errc() || end != o.movement.data() + o.movement.size()) index = armature->data().movementIndex(o.movement);
    // "-1" parses as a number and is turned down here, as is 5 when there are 5 movements,
    // numbered 0 to 4.
    if (index < 0 || index >= animation.movementCount()) {
        err << "no movement \"" << o.movement << "\" (it has " << animation.movementCount() << ")\n";
        return false;
    }
    // The movement has to be playing before the time is set, as the time is a place within it.
    animation.playWithIndex(index);
    animation.gotoTime(o.time);
    return true;
}

// The node tree the file describes, placed for the picture; null after a line to `err`.
engine::Node* build(const std::string& path, const std::string& bytes, const RenderOptions& o, std::ostream& err) {
    const std::string name = std::filesystem::path(path).filename().string();
    const engine::Vec2 middle{o.width * 0.5f, o.height * 0.5f};
    switch (kindOf(path)) {
    // A layout stays where its own coordinates put it; the other two kinds are moved to the middle
    // of the picture.
    case FileKind::Layout: return engine::loadLayout(bytes, name);
    case FileKind::Animation: {
        auto& registry = engine::ArmatureDataManager::shared();
        if (!registry.addArmatureText(bytes, name)) return nullptr;
        // The lookup must use the same name the data was added under just above.
        engine::Armature* armature = engine::Armature::createWithData(registry.findByFile(name));
        armature->setPosition(middle);
        return pose(armature, o, err) ? armature : nullptr;
    }
    case FileKind::Particles: {
        engine::ParticleSystem* system = engine::ParticleSystem::createWithText(bytes, name);
        if (!system) return nullptr;
        system->setPosition(middle);
        // Moves the effect forward in small fixed steps instead of one leap: a time of 0.5 s takes
        // about 30 updates, and a time of 0 takes none.
        for (float t = 0; t < o.time; t += kParticleStep) system->update(kParticleStep);
        return system;
    }
    default: err << path << ": not a layout (.csb), animation (.ExportJson) or particle file (.plist)\n"; return nullptr;
    }
}

} // namespace

int renderFile(const std::string& path, const RenderOptions& options, std::ostream& err) {
    if (options.width <= 0 || options.height <= 0 || options.width > 8192 || options.height > 8192) {
        err << "the picture size must be 1 to 8192 pixels each way\n";
        return 1;
    }
    std::string problem;
    const auto bytes = readFile(path, problem);
    if (!bytes) {
        err << path << ": " << problem << '\n';
        return 1;
    }
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.offscreen = true;
    auto view = engine::Window::open(window);
    if (!view) {
        err << "cannot draw: no OpenGL ES context (see the line above)\n";
        return 1;
    }
    // Stays 1 unless the picture is written, so a tree that could not be built needs no branch of
    // its own.
    int status = 1;
    {
        // Everything in this block is destroyed before `view`, so the renderer and the picture go
        // while the context still exists.
        engine::Renderer renderer;
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const std::string previousRoot = engine::assetRoot();
        // A bare file name has an empty parent path, which stands for the current folder.
        engine::setAssetRoot(folder.empty() ? "." : folder);
        engine::TextureCache::shared().installPictureLoader();
        engine::Ptr<engine::Node> tree = build(path, *bytes, options, err);
        if (tree) {
            engine::Ptr<engine::RenderTexture> picture = engine::RenderTexture::create(options.width, options.height);
            picture->begin();
            if (options.hasBackground) {
                const engine::Color3 c = options.background;
                // Drawn before the tree, so that it lies behind it; alpha 255 makes it opaque.
                engine::Ptr<engine::Node> backdrop =
                    engine::ColorLayer::create({c.r, c.g, c.b, 255}, engine::Size(options.width, options.height));
                picture->drawTree(backdrop.get());
            }
            picture->drawTree(tree.get());
            picture->end();
            status = picture->writePng(options.out) ? 0 : 1;
        }
        // The nodes go first: the tree is let go, then the drain releases what the pool still
        // holds, and only then are the textures they used cleared from the cache.
        tree = nullptr;
        engine::ReleasePool::drain();
        // What the caches loaded goes, and pictures come from where they did before.
        engine::TextureCache::shared().clear();
        engine::Pictures::shared().setLoader({});
        engine::Pictures::shared().setAtlases({});
        engine::setAssetRoot(previousRoot);
    }
    return status;
}

} // namespace assets_tool
