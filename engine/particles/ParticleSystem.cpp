/*
 * Runs a particle emitter: settings come from a file, a text or the preloaded map, and all three
 * ways end in createWithConfig, which copies them and looks up the picture. Each update then emits
 * what is due, ages and moves the living particles, and finally may take the emitter off its
 * parent; draw only reads the result. Positions are kept relative to the emitter, and the world
 * transform is applied when drawing. Random values come from vary, which advances the emitter's
 * own seed on each call, so the order of those calls is part of the outcome.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/formats/FilePictures.h"
#include "engine/formats/Messages.h"

namespace engine {

namespace {

constexpr const char* kTag = "particles";

// Alpha going from 1 to 0 over a life of 2 seconds gives -0.5 per second. The life must not be 0,
// which emit sees to.
ColorF perSecond(ColorF from, ColorF to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Rounds to nearest: 0.5 gives 127.5 and so 128. Clamping first keeps the result within a byte.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); }

// Settings of the preloaded particle files, by file name, and whether their
// picture could be had.
struct Preloaded {
    ParticleConfig config;
    bool pictured = false;
};
std::map<std::string, Preloaded, std::less<>>& preloaded() {
    static std::map<std::string, Preloaded, std::less<>> configs;
    return configs;
}

// The settings in `text`, or nullopt after one log line naming `file`.
std::optional<ParticleConfig> decoded(std::string_view text, const std::string& file) {
    std::string problem;
    auto config = decodeParticles(text, problem);
    if (!config) log(LogPriority::Error, kTag, "%s: %s", file.c_str(), problem.c_str());
    return config;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    // A preloaded file is neither read nor decoded again; the new system gets its own copy of the
    // settings.
    if (auto it = preloaded().find(file); it != preloaded().end()) return createWithConfig(it->second.config, file);
    auto text = readAssetText(file, kTag);
    return text ? createWithText(*text, file) : nullptr;
}

bool ParticleSystem::preload(const std::string& file) {
    // The picture is held for the screen asking (Pictures::preload), each time
    // a screen asks; one that could not be had is not asked for again.
    if (auto it = preloaded().find(file); it != preloaded().end()) {
        if (it->second.pictured) Pictures::shared().preload({it->second.config.texture});
        return true;
    }
    auto text = readAssetText(file, kTag);
    auto config = text ? decoded(*text, file) : std::nullopt;
    if (!config) return false;
    const bool pictured = formats::FilePictures(kTag, file).find(config->texture, "the emitter").has_value();
    // The texture name is used before the next statement moves the settings into the map.
    if (pictured) Pictures::shared().preload({config->texture});
    preloaded().emplace(file, Preloaded{std::move(*config), pictured});
    return pictured;
}

void ParticleSystem::clearPreloaded() { preloaded().clear(); }

ParticleSystem* ParticleSystem::createWithText(std::string_view text, const std::string& file) {
    auto config = decoded(text, file);
    return config ? createWithConfig(*config, file) : nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, const std::string& file) {
    ParticleSystem* system = autoreleased(new ParticleSystem());
    system->config_ = config;
    // Without its picture the emitter runs unseen until setPicture gives it one.
    if (auto picture = formats::FilePictures(kTag, file).find(config.texture, "the emitter")) {
        system->setTexture(picture->texture.get(), picture->rect);
    }
    // Each emitter draws from its own generator, seeded once from the shared
    // one: runs stay reproducible, and sparkles do not shift the game's draws.
    system->seed_ = static_cast<std::uint64_t>(Random::shared().between(1, 0x7fffffff));
    // update never lets the count pass maxParticles, so the vector does not have to grow while
    // running.
    system->particles_.reserve(static_cast<std::size_t>(config.maxParticles));
    return system;
}

// Ends emission only; particles already alive play out in update. The saved-up fraction is dropped
// as well.
void ParticleSystem::stopSystem() {
    active_ = false;
    toEmit_ = 0;
}

// Starts over at once: living particles vanish instead of playing out. The seed is left as it is,
// so the next run draws different values.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    toEmit_ = 0;
}

void ParticleSystem::setTexture(Texture* texture) { setTexture(texture, texture ? Rect{{0, 0}, texture->size()} : Rect{}); }

void ParticleSystem::setTexture(Texture* texture, Rect rect) {
    texture_ = texture;
    textureRect_ = rect;
}

// When the picture is not found, the present texture and the settings stay untouched.
bool ParticleSystem::setPicture(const std::string& picture) {
    auto found = Pictures::shared().find(picture);
    if (!found) return false;
    setTexture(found->texture.get(), found->rect);
    config_.texture = picture;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Gives value plus or minus up to variance, evenly spread. The seed advances even when variance is
// 0, so the number of draws does not depend on the settings passed in.
float ParticleSystem::vary(float value, float variance) {
    // xorshift64*: small, fast and the same everywhere.
    seed_ ^= seed_ >> 12;
    seed_ ^= seed_ << 25;
    seed_ ^= seed_ >> 27;
    const std::uint64_t bits = (seed_ * 0x2545F4914F6CDD1DULL) >> 40; // 24 bits
    // A float holds 24 bits exactly, so unit stays below 1. With value 90 and variance 10, a unit
    // of 0.25 gives 90 + 10 * -0.5 = 85.
    const float unit = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return value + variance * (unit * 2 - 1);
}

void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    // A large variance could push the life to 0 or below; the floor keeps the divisions below
    // finite.
    p.life = std::max(0.001f, vary(c.life, c.lifeVariance));
    // Braces fix the order of the two draws, x before y; the colour lambda below relies on the
    // same rule.
    p.position = {vary(0, c.positionVariance.x), vary(0, c.positionVariance.y)};
    const float radians = vary(c.angle, c.angleVariance) * std::numbers::pi_v<float> / 180.0f;
    const float speed = vary(c.speed, c.speedVariance);
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // A negative end size means this particle's own start size, after variance, so it keeps its
    // size and no value is drawn.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVariance));
    p.sizePerSecond = (endSize - p.size) / p.life;
    p.rotation = vary(c.startSpin, c.startSpinVariance);
    // The end spin is an angle to reach, not a speed: from 0 to 360 over 2 seconds turns 180
    // degrees per second.
    p.spinPerSecond = (vary(c.endSpin, c.endSpinVariance) - p.rotation) / p.life;
    auto color = [this](ColorF v, ColorF var) {
        return ColorF{clamp01(vary(v.r, var.r)), clamp01(vary(v.g, var.g)), clamp01(vary(v.b, var.b)),
                      clamp01(vary(v.a, var.a))};
    };
    p.color = color(c.startColor, c.startColorVariance);
    p.colorPerSecond = perSecond(p.color, color(c.endColor, c.endColorVariance), p.life);
    p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt <= 0) return;
    if (active_) {
        elapsed_ += dt;
        // Fractions carry over between frames. At 50 per second and steps of 0.016, the first adds
        // 0.8 and emits nothing; the second reaches 1.6, emits one and keeps 0.6.
        toEmit_ += config_.rate() * dt;
        const auto room = static_cast<std::size_t>(config_.maxParticles);
        while (toEmit_ >= 1 && particles_.size() < room) {
            emit();
            toEmit_ -= 1;
        }
        if (particles_.size() >= room) toEmit_ = std::min(toEmit_, 1.0f); // no burst saved up while full
        // Checked after emitting, so the step that reaches the duration still emits, and a
        // duration of 0 gets exactly one emitting step.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle is handled next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const float length = std::hypot(p.position.x, p.position.y);
        // A particle exactly on the emitter has no outward direction, so it feels neither radial
        // nor tangential pull in this step.
        const Vec2 radial = length > 0 ? p.position * (1 / length) : Vec2{};
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity changes first and the move uses the new value; swapping the two lines would
        // alter every path.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.spinPerSecond * dt;
        p.color = {clamp01(p.color.r + p.colorPerSecond.r * dt), clamp01(p.color.g + p.colorPerSecond.g * dt),
                   clamp01(p.color.b + p.colorPerSecond.b * dt), clamp01(p.color.a + p.colorPerSecond.a * dt)};
        ++i;
    }
    // Kept last because removal may give up the final reference to this object, after which no
    // member may be touched.
    if (autoRemove_ && !active_ && particles_.empty() && parent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity) {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0 || particles_.empty()) return;
    const TexCoords coords = texCoordsOf(*texture_, textureRect_);
    for (const Particle& p : particles_) {
        const float radians = -p.rotation * std::numbers::pi_v<float> / 180.0f; // clockwise positive
        const float cs = std::cos(radians), sn = std::sin(radians);
        // Turns the quad about its own centre, then shifts it to the particle's position; world is
        // applied after that.
        const Affine place{cs, sn, -sn, cs, p.position.x, p.position.y};
        const float half = p.size * 0.5f;
        // Scales the particle's alpha by the node's opacity: 128 and 128 give 16384 / 255 = 64.
        // Two full values give 255, so the result fits a byte.
        const auto alpha = static_cast<std::uint8_t>(channel(p.color.a) * unsigned{opacity} / 255);
        renderer.drawQuad(texture_.get(), nullptr, world * place, Rect{-half, -half, p.size, p.size}, coords,
                          Color3{channel(p.color.r), channel(p.color.g), channel(p.color.b)}, alpha, config_.blend);
    }
}

} // namespace engine
