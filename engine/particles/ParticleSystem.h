#pragma once
// A particle emitter: a node that emits particles of one picture from its
// origin and moves them by the settings of a ParticleConfig. Particles live
// in the emitter's own space, so moving, scaling (also by a negative
// scale) or rotating the emitter carries them along.
//
// It emits while active: from creation until its duration (if any) has
// passed, or until stopSystem(). Time runs only while it is on the stage.
// With auto-remove on, the emitter removes itself from its parent once it
// has stopped and its last particle has died, so finished bursts do not
// pile up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/graphics/Texture.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle {
    Vec2 position; // in the emitter's space
    Vec2 velocity;
    float age = 0, life = 1;
    float size = 0, sizePerSecond = 0;
    float rotation = 0, spinPerSecond = 0;
    ColorF color, colorPerSecond{0, 0, 0, 0};
    float radialAccel = 0, tangentialAccel = 0;
};

class ParticleSystem : public Node {
public:
    // From the particle file of that plain name in the asset root; null
    // after one log line when it is missing or faulty. A file preloaded
    // before is not read again.
    static ParticleSystem* create(const std::string& file);
    // Reads and checks the particle file now and loads its picture, so that
    // an emitter made from it later (a burst every few seconds) costs no
    // file reading or picture decoding in that frame. Screens and rooms call
    // it when they are built. The settings are kept for the whole run, by
    // file name; the picture is held for the screen being built, as
    // Pictures::preload holds it (each call holds it anew). False after one log line when the file is faulty (nothing
    // is kept then) or its picture cannot be had (the settings are kept:
    // emitters of it run unseen, as those made by create do).
    static bool preload(const std::string& file);
    // Forgets every preloaded file, so the next create or preload reads it
    // again (a game started anew on another asset folder).
    static void clearPreloaded();
    // From the text of a ".plist" file; `file` names it in the log line.
    // Null after one log line (tag "particles") when the text is faulty.
    static ParticleSystem* createWithText(std::string_view text, const std::string& file);
    // From settings. A texture picture that cannot be had costs only itself:
    // the emitter runs and draws nothing until setPicture() gives it one (the
    // picture loader logs the one line naming it).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, const std::string& file = "particles");

    const ParticleConfig& config() const { return config_; }
    // Stops emitting; the particles alive live out their lives.
    void stopSystem();
    // Clears the particles and starts emitting from the beginning.
    void resetSystem();
    // Emitting (not stopped, duration not over).
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    // The picture of one particle; replaceable at any time.
    Texture* texture() const { return texture_.get(); }
    Rect textureRect() const { return textureRect_; }
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, Rect rect);
    // Shows another picture; false (keeping the current one) when it is missing.
    bool setPicture(const std::string& picture);

    BlendMode blend() const { return config_.blend; }
    void setBlend(BlendMode blend) { config_.blend = blend; }

    void onEnter() override;
    void update(float dt) override;
    // Each particle is a square of its size showing the texture, turned by
    // its rotation, tinted by its colour and faded by its alpha.
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) override;

protected:
    ParticleSystem() { setClassName("ParticleSystem"); }

private:
    void emit();
    float vary(float value, float variance);

    ParticleConfig config_;
    Ptr<Texture> texture_;
    Rect textureRect_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float toEmit_ = 0;
    std::uint64_t seed_ = 0;
};

} // namespace engine
