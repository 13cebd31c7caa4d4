// The asset set's size and speed: a clean build of the asset root on two
// workers (as on a two-core CI machine), the size of the built root, and the
// texture memory (RGBA, 8 bits a channel) of the pictures the title and the
// house selection screens show.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "assets/AssetNames.h"
#include "engine/armature/ArmatureDecoder.h"
#include "engine/graphics/Image.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/particles/ParticleConfig.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = WP_BUILT_ASSETS;

double folderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void addLayoutPictures(const char* layout, std::set<std::string>& pictures) {
    std::string problem;
    if (auto data = engine::decodeLayout(readAll(kBuilt / layout), problem)) {
        for (const auto& node : data->nodes) {
            if (node.kind == engine::LayoutClass::Sprite) pictures.insert(node.picture);
        }
    }
}

void addAnimationPictures(const std::string& name, std::set<std::string>& pictures) {
    std::string problem;
    if (auto data = engine::decodeArmature(readAll(kBuilt / (name + ".ExportJson")), problem)) {
        for (const auto& bone : data->bones) {
            for (const auto& display : bone.displays) pictures.insert(display.picture);
        }
    }
}

void addParticleTexture(const std::string& file, std::set<std::string>& pictures) {
    std::string problem;
    if (auto config = engine::decodeParticles(readAll(kBuilt / file), problem)) pictures.insert(config->texture);
}

void addFrames(std::string_view pattern, int count, std::set<std::string>& pictures) {
    const std::string p(pattern);
    const auto at = p.find("%d");
    for (int i = 1; i <= count; ++i) pictures.insert(p.substr(0, at) + std::to_string(i) + p.substr(at + 2));
}

std::set<std::string> titlePictures() {
    std::set<std::string> pictures{assets::kRewardBadge};
    addLayoutPictures(assets::kTitleLayout, pictures);
    addAnimationPictures(assets::kTitleAnimation, pictures);
    addParticleTexture(std::string(assets::kTitleSparkles) + "_android.plist", pictures);
    return pictures;
}

std::set<std::string> selectionPictures() {
    std::set<std::string> pictures;
    addLayoutPictures(assets::kSelectionBackground, pictures);
    addLayoutPictures(assets::kSelectionLayout, pictures);
    addFrames(assets::kKettleFrames, assets::kKettleFrameCount, pictures);
    addFrames(assets::kFlowerPotFrames, assets::kFlowerPotFrameCount, pictures);
    addFrames(assets::kPopperPieces, assets::kPopperPieceCount, pictures);
    for (const char* effect : {assets::kFountain, assets::kPoppers}) {
        addParticleTexture(std::string(effect) + "_android.plist", pictures);
    }
    return pictures;
}

void screenTextures(benchmark::State& state, const std::set<std::string>& pictures) {
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& name : pictures) {
            if (auto image = engine::readPng((kBuilt / name).string())) {
                bytes += 4.0 * image->width * image->height;
            }
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["texture_MB"] = bytes / (1024.0 * 1024.0);
}

void BM_TitleScreenTextures(benchmark::State& state) { screenTextures(state, titlePictures()); }
BENCHMARK(BM_TitleScreenTextures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectionScreenTextures(benchmark::State& state) { screenTextures(state, selectionPictures()); }
BENCHMARK(BM_SelectionScreenTextures)->Unit(benchmark::kMillisecond)->Iterations(3);

// A clean build into a new folder with two workers; the counter is the size
// of the asset root it makes.
void BM_CleanAssetBuild(benchmark::State& state) {
    const fs::path out = fs::temp_directory_path() / "wp-bench-assets";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        const std::string command = std::string(WP_PYTHON) + " " + WP_PIPELINE + " --src " + WP_ASSET_SOURCES +
                                    " --out " + (out / "root").string() + " --stamps " +
                                    (out / "stamps.json").string() + " -j 2 > /dev/null";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the asset build failed");
            break;
        }
    }
    if (fs::exists(out / "root")) state.counters["root_MB"] = folderMegabytes(out / "root");
    state.counters["built_root_MB"] = folderMegabytes(kBuilt);
    fs::remove_all(out);
}
BENCHMARK(BM_CleanAssetBuild)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
