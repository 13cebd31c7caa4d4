#pragma once
// The sprites both rendering benchmarks draw (ours and the SFML one), so
// that they draw exactly the same thing: 10,000 discs of 32 x 32 pixels
// spread over a 1024 x 768 window, each slightly turned.

#include <cstdint>
#include <ctime>
#include <vector>

namespace bench {

inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;
inline constexpr int kSpriteCount = 10000;
inline constexpr int kSpriteSide = 32;

struct SpritePlacement {
    float x, y, rotation;
    int texture;
};

// Sprite positions in drawing order; with several textures, either in runs
// of one texture each (interleaved false) or cycling through them.
inline std::vector<SpritePlacement> placements(int textures, bool interleaved) {
    std::vector<SpritePlacement> out;
    out.reserve(kSpriteCount);
    const int perTexture = (kSpriteCount + textures - 1) / textures;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kSpriteCount; ++i) {
        const float x = static_cast<float>(next() % kWindowWidth);
        const float y = static_cast<float>(next() % kWindowHeight);
        const float rotation = static_cast<float>(next() % 360);
        out.push_back({x, y, rotation, interleaved ? i % textures : i / perTexture});
    }
    return out;
}

// Straight-alpha RGBA, top row first: a disc whose colour depends on `index`.
inline std::vector<std::uint8_t> discPixels(int index) {
    static constexpr std::uint8_t palette[8][3] = {{240, 90, 90},  {250, 180, 60}, {250, 230, 90}, {120, 210, 110},
                                                   {90, 190, 230}, {120, 120, 240}, {200, 110, 220}, {240, 150, 190}};
    const std::uint8_t* c = palette[index % 8];
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSpriteSide) * kSpriteSide * 4, 0);
    const float r = kSpriteSide / 2.0f;
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy > r * r) continue;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSpriteSide + x) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    }
    return rgba;
}

// CPU seconds used by the calling thread so far.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace bench
