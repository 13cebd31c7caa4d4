// Draws the test scene's star: a plump golden five-pointed star with a
// darker rim, a soft highlight and a smiling face, smoothed by sampling each
// pixel 4 x 4 times. Writes an RGBA PNG (straight alpha) to the given path.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 192;
constexpr int kSamples = 4;
constexpr double kPi = 3.14159265358979323846;

struct Rgba {
    double r, g, b, a;
};

// Signed distance to a regular five-pointed star centred at the origin
// (negative inside), radius `outer`, inner points at `inner`.
double starDistance(double x, double y, double outer, double inner) {
    const double sector = 2 * kPi / 5;
    double angle = std::atan2(x, y); // 0 points up
    angle = std::fmod(angle + sector * 10.5, sector) - sector / 2;
    const double r = std::hypot(x, y);
    const double px = std::abs(r * std::sin(angle));
    const double py = r * std::cos(angle);
    // The edge from the tip (0, outer) to the inner corner.
    const double ix = inner * std::sin(sector / 2), iy = inner * std::cos(sector / 2);
    const double ex = ix, ey = iy - outer;
    const double t = std::clamp((px * ex + (py - outer) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    const double dx = px - ex * t, dy = py - outer - ey * t;
    const double d = std::hypot(dx, dy);
    const bool inside = (px * ey - (py - outer) * ex) >= 0;
    return inside ? -d : d;
}

double circle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

Rgba over(Rgba top, Rgba under) {
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    const auto mix = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// One sample of the picture at (x, y), centred coordinates, y up.
Rgba sample(double x, double y) {
    Rgba c{0, 0, 0, 0};
    // Rounded star: the distance field shrunk then grown rounds the points.
    const double star = starDistance(x, y + 6, 86, 42) - 4;
    if (star < 0) c = {0.93, 0.52, 0.13, 1};                 // rim
    if (star < -7) {
        const double shade = std::clamp(0.5 + (y + x * 0.3) / 160, 0.0, 1.0);
        c = {1.0, 0.78 + 0.12 * shade, 0.22 + 0.25 * shade, 1}; // golden body, lighter top left
    }
    if (circle(x, y, -26, 30, 12) < 0 && star < -7) c = over({1, 1, 0.9, 0.55}, c); // highlight
    // Face: two eyes with a sparkle, rosy cheeks and a smile.
    for (const double side : {-1.0, 1.0}) {
        if (circle(x, y, side * 17, 4, 7.5) < 0) c = {0.28, 0.16, 0.10, 1};
        if (circle(x, y, side * 17 + 2.5, 7, 2.6) < 0) c = {1, 1, 1, 1};
        if (circle(x, y, side * 31, -10, 7) < 0) c = over({0.98, 0.45, 0.45, 0.45}, c);
    }
    const double smile = std::abs(circle(x, y, 0, -4, 13)) - 2.4;
    if (smile < 0 && y < -8) c = {0.28, 0.16, 0.10, 1};
    return c;
}

bool writePng(const char* path, const std::vector<std::uint8_t>& rgba) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "make_star: cannot write \"%s\"\n", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "make_star: cannot encode \"%s\"\n", path);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < kSize; ++row) {
        png_write_row(png, rgba.data() + static_cast<std::size_t>(row) * kSize * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_star FILE.png\n");
        return 2;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const double x = px + (s % kSamples + 0.5) / kSamples - kSize / 2.0;
                const double y = kSize / 2.0 - (py + (s / kSamples + 0.5) / kSamples);
                const Rgba c = sample(x, y);
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            const double n = kSamples * kSamples;
            const double a = sum.a / n;
            const auto channel = [&](double premultiplied) {
                return static_cast<std::uint8_t>(std::lround(a > 0 ? std::clamp(premultiplied / sum.a, 0.0, 1.0) * 255 : 0));
            };
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * kSize + px) * 4];
            out[0] = channel(sum.r);
            out[1] = channel(sum.g);
            out[2] = channel(sum.b);
            out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return writePng(argv[1], rgba) ? 0 : 1;
}
