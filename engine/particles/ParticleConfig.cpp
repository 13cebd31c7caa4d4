/*
 * Decodes the text of a particle file into a ParticleConfig, refusing it at the first fault. The
 * text is parsed into a dictionary, and readKey then takes its entries one at a time: a few keys
 * have their own rules, the numeric rest go through one table of fields and ranges. What can only
 * be judged once all entries are in, such as a missing key, is checked at the end. Keys that are
 * absent keep the defaults of the struct.
 */
#include "engine/particles/ParticleConfig.h"

#include <vector>

#include "engine/formats/LoadLimits.h"
#include "engine/formats/Messages.h"
#include "engine/particles/Plist.h"

namespace engine {

namespace {

constexpr const char* kFormat = "witchparty-particles";
constexpr double kC = formats::kMaxCoordinate;

// One numeric key: the field it fills and the values it may take.
struct NumberKey {
    std::string_view key;
    // Returns the address of the field inside the config it is given, so one static table serves
    // every config.
    float* (*field)(ParticleConfig&);
    double low, high;
};

// These templates turn a member known at compile time into a plain function, which lets floats,
// vector parts and colour channels share one row type.
template <float ParticleConfig::*M>
float* memberField(ParticleConfig& c) { return &(c.*M); }
template <Vec2 ParticleConfig::*V, bool Y>
float* vecField(ParticleConfig& c) { return Y ? &(c.*V).y : &(c.*V).x; }
template <ColorF ParticleConfig::*C, int I>
float* colorField(ParticleConfig& c) {
    ColorF& col = c.*C;
    return I == 0 ? &col.r : I == 1 ? &col.g : I == 2 ? &col.b : &col.a;
}

// The key is the spelling of the member itself, so renaming a member in ParticleConfig also
// changes the key that files must use.
#define WP_MEMBER(name, low, high) NumberKey{#name, memberField<&ParticleConfig::name>, low, high}
// Adjacent literals join: "startColor" and "Red" make the key "startColorRed".
#define WP_COLOR(key, member) \
    NumberKey{key "Red", colorField<&ParticleConfig::member, 0>, 0, 1}, \
    NumberKey{key "Green", colorField<&ParticleConfig::member, 1>, 0, 1}, \
    NumberKey{key "Blue", colorField<&ParticleConfig::member, 2>, 0, 1}, \
    NumberKey{key "Alpha", colorField<&ParticleConfig::member, 3>, 0, 1}

const std::vector<NumberKey>& numberKeys() {
    // Both limits are inclusive. emissionRate starts at 0 here, so its default of -1 (rate derived
    // from maxParticles and life) can only be had by leaving the key out.
    static const std::vector<NumberKey> keys = {
        WP_MEMBER(emissionRate, 0, 100000),
        WP_MEMBER(duration, -1, 3600),
        WP_MEMBER(life, 0.001, 3600),
        WP_MEMBER(lifeVariance, 0, 3600),
        WP_MEMBER(speed, -kC, kC),
        WP_MEMBER(speedVariance, 0, kC),
        WP_MEMBER(angle, -kC, kC),
        WP_MEMBER(angleVariance, 0, kC),
        NumberKey{"gravityX", vecField<&ParticleConfig::gravity, false>, -kC, kC},
        NumberKey{"gravityY", vecField<&ParticleConfig::gravity, true>, -kC, kC},
        WP_MEMBER(radialAccel, -kC, kC),
        WP_MEMBER(radialAccelVariance, 0, kC),
        WP_MEMBER(tangentialAccel, -kC, kC),
        WP_MEMBER(tangentialAccelVariance, 0, kC),
        WP_MEMBER(startSize, 0, kC),
        WP_MEMBER(startSizeVariance, 0, kC),
        WP_MEMBER(endSize, -1, kC),
        WP_MEMBER(endSizeVariance, 0, kC),
        WP_MEMBER(startSpin, -kC, kC),
        WP_MEMBER(startSpinVariance, 0, kC),
        WP_MEMBER(endSpin, -kC, kC),
        WP_MEMBER(endSpinVariance, 0, kC),
        WP_COLOR("startColor", startColor),
        WP_COLOR("startColorVariance", startColorVariance),
        WP_COLOR("endColor", endColor),
        WP_COLOR("endColorVariance", endColorVariance),
        NumberKey{"positionVarianceX", vecField<&ParticleConfig::positionVariance, false>, 0, kC},
        NumberKey{"positionVarianceY", vecField<&ParticleConfig::positionVariance, true>, 0, kC},
    };
    return keys;
}

#undef WP_MEMBER
#undef WP_COLOR

using formats::showNumber;

// A Real is also satisfied by an Integer, so a file may write 50 for a float field. The reverse
// does not hold: maxParticles asks for an Integer and refuses 50.0 stored as a Real.
bool expectKind(const std::string& key, const plist::Value& v, plist::Value::Kind kind, std::string& problem) {
    const bool number = kind == plist::Value::Kind::Real;
    const bool fits = number ? (v.kind == plist::Value::Kind::Real || v.kind == plist::Value::Kind::Integer) : v.kind == kind;
    if (!fits) problem = key + ": expected " + kindName(kind) + ", found " + kindName(v.kind);
    return fits;
}

// Handles one entry: true once it is stored or accepted, false with the problem set. A key that
// matches neither the special cases nor the table is a fault, so a misspelt key cannot pass
// silently as a default.
bool readKey(const std::string& key, const plist::Value& v, ParticleConfig& c, std::string& problem) {
    using Kind = plist::Value::Kind;
    if (key == "format") {
        if (!expectKind(key, v, Kind::String, problem)) return false;
        if (v.text != kFormat) return problem = "format must be \"" + std::string(kFormat) + "\"", false;
        return true;
    }
    if (key == "texture") {
        if (!expectKind(key, v, Kind::String, problem)) return false;
        if (v.text.empty()) return problem = "texture is empty", false;
        c.texture = v.text;
        return true;
    }
    if (key == "blend") {
        if (!expectKind(key, v, Kind::String, problem)) return false;
        // Compares with blendName, so reading and printing share one set of names. A further mode
        // has to be added to this list as well.
        for (BlendMode b : {BlendMode::Normal, BlendMode::Additive}) {
            if (v.text == blendName(b)) return c.blend = b, true;
        }
        return problem = "unknown blend " + formats::quoted(v.text), false;
    }
    if (key == "maxParticles") {
        if (!expectKind(key, v, Kind::Integer, problem)) return false;
        if (v.number < 1 || v.number > 5000) return problem = "maxParticles " + showNumber(v.number) + " is out of range (1 to 5000)", false;
        // The cast comes after the range check, so the value is known to fit an int.
        c.maxParticles = static_cast<int>(v.number);
        return true;
    }
    for (const NumberKey& k : numberKeys()) {
        if (k.key != key) continue;
        if (!expectKind(key, v, Kind::Real, problem)) return false;
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(v.number >= k.low && v.number <= k.high))
            return problem = key + " " + showNumber(v.number) + " is out of range (" + showNumber(k.low) + " to " + showNumber(k.high) + ")", false;
        *k.field(c) = static_cast<float>(v.number);
        return true;
    }
    return problem = "unknown key " + formats::quoted(key), false;
}

} // namespace

std::string_view blendName(BlendMode blend) { return blend == BlendMode::Additive ? "additive" : "normal"; }

std::optional<ParticleConfig> decodeParticles(std::string_view text, std::string& problem) {
    if (text.size() > formats::kMaxFileBytes) return problem = "file is larger than 16 MiB", std::nullopt;
    auto dict = plist::parse(text, problem);
    if (!dict) return std::nullopt;
    ParticleConfig config;
    bool hasFormat = false;
    for (const auto& [key, value] : *dict) {
        if (!readKey(key, value, config, problem)) return std::nullopt;
        // The format entry may stand anywhere in the dictionary, so it is only noted here and
        // demanded after the loop.
        hasFormat |= key == "format";
    }
    if (!hasFormat) return problem = "format is missing", std::nullopt;
    // readKey refuses an empty texture, so an empty one here means the key was absent.
    if (config.texture.empty()) return problem = "texture is missing", std::nullopt;
    // The table lets through everything from -1 to 3600. A duration of -0.5 passes there and is
    // stopped here.
    if (config.duration < 0 && config.duration != -1) return problem = "duration must be -1 (endless) or at least 0", std::nullopt;
    return config;
}

} // namespace engine
