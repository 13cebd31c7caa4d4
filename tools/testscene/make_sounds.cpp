// Makes the sounds of the test scene from notes and simple waves: a short
// chime for a touch and a gentle looping tune. Writes 16-bit mono WAV files
// into the folder given as the only argument.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

double noteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A soft bell-like tone: a few partials, a quick attack and a long decay.
void addBell(Samples& out, double start, double length, double frequency, double loudness) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}};
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.008);
        const double release = std::min(1.0, (length - t) / 0.05);
        const double envelope = attack * release * std::exp(-t * 5.0);
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::sin(2 * kPi * frequency * p[0] * t);
        out[first + i] += loudness * envelope * v;
    }
}

// Scales the sound so its loudest sample is `peak`: the tune and a chime
// over it stay below full scale together.
void normalise(Samples& samples, double peak) {
    double loudest = 0;
    for (const double s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0) {
        for (double& s : samples) s *= peak / loudest;
    }
}

bool writeWav(const std::string& path, const Samples& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_sounds: cannot write \"%s\"\n", path.c_str());
        return false;
    }
    const auto put32 = [f](std::uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 0xff, f); };
    const auto put16 = [f](std::uint16_t v) { std::fputc(v & 0xff, f); std::fputc(v >> 8, f); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::fputs("RIFF", f);
    put32(36 + dataBytes);
    std::fputs("WAVEfmt ", f);
    put32(16);
    put16(1);         // PCM
    put16(1);         // mono
    put32(kRate);
    put32(kRate * 2); // bytes per second
    put16(2);         // bytes per frame
    put16(16);        // bits per sample
    std::fputs("data", f);
    put32(dataBytes);
    for (const double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
    }
    const bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "make_sounds: cannot finish \"%s\"\n", path.c_str());
    return ok;
}

// Two rising bell notes, a fifth apart.
Samples chime() {
    Samples out;
    addBell(out, 0.00, 0.45, noteFrequency(84), 0.35);
    addBell(out, 0.07, 0.50, noteFrequency(91), 0.30);
    normalise(out, 0.55);
    return out;
}

// Eight seconds of a slow pentatonic tune over soft low notes; loops cleanly
// because every note has faded before the end.
Samples tune() {
    const int melody[] = {72, 74, 76, 79, 76, 74, 72, 69, 72, 74, 76, 74, 72, 69, 67, 72};
    const int bass[] = {48, 45, 43, 48};
    Samples out;
    const double beat = 0.5;
    for (int i = 0; i < 16; ++i) addBell(out, i * beat, 0.9, noteFrequency(melody[i]), 0.22);
    for (int i = 0; i < 4; ++i) addBell(out, i * 4 * beat, 1.9, noteFrequency(bass[i]), 0.25);
    out.resize(static_cast<std::size_t>(16 * beat * kRate), 0.0);
    normalise(out, 0.35);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = writeWav(folder + "/touch.wav", chime()) && writeWav(folder + "/testscene_tune.wav", tune());
    return ok ? 0 : 1;
}
