#pragma once
// The settings of a particle effect as stored in a ".plist" file. Defaults
// are the values used when a key is absent (docs/formats.md lists them).

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A colour with channels 0..1.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    std::string texture;         // picture name
    int maxParticles = 50;       // alive at once
    float emissionRate = -1;     // per second; < 0: maxParticles / life
    float duration = -1;         // seconds of emission; -1 endless
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0; // degrees, 0 right, 90 up
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0; // -1: the start size
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    ColorF startColor, startColorVariance{0, 0, 0, 0};
    ColorF endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    Vec2 positionVariance;
    BlendMode blend = BlendMode::Normal;

    // Particles per second actually emitted.
    float rate() const { return emissionRate >= 0 ? emissionRate : static_cast<float>(maxParticles) / life; }
};

// "normal", "additive".
std::string_view blendName(BlendMode blend);

// The settings held in the text of a ".plist" file, or nullopt with
// `problem` set to the first fault (without the file name). Pictures are
// not looked up here.
std::optional<ParticleConfig> decodeParticles(std::string_view text, std::string& problem);

} // namespace engine
