// The asset check: every name the assets' names.py files declare (the
// catalog, assets/catalog.h) is in the built asset root and loads as what it
// is, and the root holds nothing else; the layouts and animations hold the
// nodes, bones and movements declared in them; sounds decode and the music
// loops without a seam.

#include <gtest/gtest.h>

#include "engine/audio/SoundSums.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/dialog/names.h"
#include "assets/selection/names.h"
#include "assets/sounds/names.h"
#include "assets/title/names.h"
#include "assets/toolkit/names.h"
#include "engine/actions/Animate.h"
#include "engine/armature/ArmatureDecoder.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Image.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/particles/ParticleConfig.h"
#include "tests/support/TempFolder.h"

namespace assets::test {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = WP_BUILT_ASSETS;

struct File {
    std::string name;
    Kind kind;
    std::string declaredIn;
};

void PrintTo(const File& f, std::ostream* os) { *os << f.name; }

bool isFile(Kind kind) { return kind != Kind::Node && kind != Kind::Bone && kind != Kind::Movement; }

// Every file the entries declare, sequences spelled out frame by frame.
std::vector<File> filesOf(std::span<const Entry> entries) {
    std::vector<File> files;
    for (const Entry& e : entries) {
        const std::string declaredIn(e.declaredIn);
        if (e.kind == Kind::Frames) {
            for (const std::string& frame : engine::Animate::numberedPictures(std::string(e.name).c_str(), 1, e.count)) {
                files.push_back({frame, Kind::Picture, declaredIn});
            }
        } else if (isFile(e.kind)) {
            files.push_back({std::string(e.file), e.kind, declaredIn});
        }
    }
    return files;
}

std::string readAll(const fs::path& path);

// What `root` holds that none of the entries declares, files and folders
// alike, by name. The atlas index, the pages it lists and the list of sounds
// are the pipeline's own files.
std::vector<std::string> strayFiles(const fs::path& root, std::span<const Entry> entries) {
    std::set<std::string> declared;
    for (const File& f : filesOf(entries)) declared.insert(f.name);
    std::string problem;
    if (auto index = engine::decodeAtlasIndex(readAll(root / engine::kAtlasIndexFile), problem)) {
        declared.insert(engine::kAtlasIndexFile);
        for (const engine::AtlasPage& page : index->pages) declared.insert(page.file);
    }
    declared.insert(engine::kSoundSumsFile);
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !declared.contains(name)) stray.push_back(name);
    }
    std::sort(stray.begin(), stray.end());
    return stray;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<engine::LayoutData> layout(const std::string& name) {
    std::string problem;
    auto data = engine::decodeLayout(readAll(kRoot / name), problem);
    EXPECT_TRUE(data) << name << ": " << problem;
    return data;
}

std::optional<engine::ArmatureData> armature(const std::string& name) {
    std::string problem;
    auto data = engine::decodeArmature(readAll(kRoot / (name + ".ExportJson")), problem);
    EXPECT_TRUE(data) << name << ": " << problem;
    return data;
}

void expectPicture(const std::string& file, const std::string& owner) {
    auto image = engine::readPng((kRoot / file).string());
    EXPECT_TRUE(image && !image->empty()) << owner << " shows " << file << ", which is missing or does not decode";
}

// Index of the node at `path` ("a/b": b, a child of a, a child of the root),
// or -1. Children follow their parent in depth-first order.
int findNode(const engine::LayoutData& data, std::string_view path) {
    std::size_t parent = 0;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        std::size_t child = parent + 1;
        int found = -1;
        for (std::uint32_t k = 0; k < data.nodes[parent].childCount; ++k) {
            if (data.nodes[child].name == name) found = static_cast<int>(child);
            // skip the child's whole subtree
            std::size_t pending = data.nodes[child].childCount;
            ++child;
            while (pending > 0) {
                pending += data.nodes[child].childCount;
                --pending;
                ++child;
            }
        }
        if (found < 0) return -1;
        parent = static_cast<std::size_t>(found);
    }
    return static_cast<int>(parent);
}

// ---- sounds: decoded through SDL2_mixer on the dummy driver --------------------

class Mixer {
public:
    Mixer() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0;
    }
    ~Mixer() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    bool open() const { return open_; }

    // Mono 16-bit samples of the file, empty when it does not decode.
    std::vector<std::int16_t> decode(const fs::path& path) const {
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk) return {};
        const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<std::int16_t> samples(data, data + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        return samples;
    }

private:
    bool open_ = false;
};

class AssetCheck : public ::testing::TestWithParam<File> {};

TEST_P(AssetCheck, IsInTheRootAndLoads) {
    const File& f = GetParam();
    const fs::path path = kRoot / f.name;
    ASSERT_TRUE(fs::is_regular_file(path)) << f.name << " (" << f.declaredIn << ") is missing from " << kRoot;
    ASSERT_GT(fs::file_size(path), 0u) << f.name;
    switch (f.kind) {
    case Kind::Picture:
    case Kind::Frames: {
        auto image = engine::readPng(path.string());
        ASSERT_TRUE(image && !image->empty()) << f.name << " does not decode";
        break;
    }
    case Kind::Layout: {
        auto data = layout(f.name);
        ASSERT_TRUE(data);
        for (const auto& node : data->nodes) {
            if (node.kind == engine::LayoutClass::Sprite) expectPicture(node.picture, f.name + " node " + node.name);
        }
        break;
    }
    case Kind::Animation: {
        auto data = armature(f.name.substr(0, f.name.size() - std::string_view(".ExportJson").size()));
        ASSERT_TRUE(data);
        for (const auto& bone : data->bones) {
            for (const auto& display : bone.displays) expectPicture(display.picture, f.name + " bone " + bone.name);
        }
        break;
    }
    case Kind::Particles:
    case Kind::PlatformParticles: {
        std::string problem;
        auto config = engine::decodeParticles(readAll(path), problem);
        ASSERT_TRUE(config) << f.name << ": " << problem;
        expectPicture(config->texture, f.name);
        break;
    }
    case Kind::Sound:
    case Kind::Music: {
        Mixer mixer;
        ASSERT_TRUE(mixer.open()) << Mix_GetError();
        const auto samples = mixer.decode(path);
        ASSERT_FALSE(samples.empty()) << f.name << " does not decode: " << Mix_GetError();
        int peak = 0;
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << f.name << " is (nearly) silent";
        break;
    }
    case Kind::Shader:
        break; // built and drawn by RenderAssetShaders
    case Kind::PagePicture:
        EXPECT_EQ(readAll(path).rfind("<svg ", 0), 0u) << f.name << " is no SVG document";
        break;
    case Kind::Node:
    case Kind::Bone:
    case Kind::Movement:
        break; // not files: EveryDeclaredNodeBoneAndMovementIsInItsFile
    }
}

std::string testName(const ::testing::TestParamInfo<File>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalog, AssetCheck, ::testing::ValuesIn(filesOf(kCatalog)), testName);

// ---- the root holds what the names declare, and nothing else ----------------------

TEST(AssetRoot, HoldsNoFileThatNoNamesFileDeclares) {
    EXPECT_EQ(strayFiles(kRoot, kCatalog), std::vector<std::string>{})
        << "declare each file in the names.py of the folder that makes it, or remove what made it";
}

TEST(AssetRoot, StrayFilesAndFoldersAreFlagged) {
    // Two declarations and an atlas; beside them a build system's leftovers,
    // a frame past the end of its sequence and a page no index lists.
    const std::array<Entry, 2> declared = {Entry{"a.png", Kind::Picture, 1, "", "a.png", ""},
                                           Entry{"f%d.png", Kind::Frames, 2, "", "", ""}};
    support::TempFolder root;
    for (const char* name : {"a.png", "f1.png", "f2.png", "f3.png", "Makefile", "atlas-a-1.png", "atlas-a-2.png"}) {
        std::ofstream(root.path() / name) << "x";
    }
    std::ofstream(root.path() / engine::kAtlasIndexFile) << "witchparty-atlas 1\npage atlas-a-1.png 4 4\na.png 0 0 1 1\n";
    fs::create_directory(root.path() / "CMakeFiles");
    EXPECT_EQ(strayFiles(root.path(), declared),
              (std::vector<std::string>{"CMakeFiles", "Makefile", "atlas-a-2.png", "f3.png"}))
        << "the atlas index and the pages it lists are the pipeline's own";
}

// ---- the nodes, bones and movements game code looks up ------------------------------

TEST(AssetCatalog, EveryDeclaredNodeBoneAndMovementIsInItsFile) {
    for (const Entry& e : kCatalog) {
        const std::string name(e.name), within(e.within);
        if (e.kind == Kind::Node) {
            auto data = layout(within);
            EXPECT_TRUE(data && findNode(*data, name) >= 0) << name << " is not in " << within << " (" << e.declaredIn << ")";
        } else if (e.kind == Kind::Bone || e.kind == Kind::Movement) {
            auto data = armature(within);
            const bool found = data && (e.kind == Kind::Bone ? data->boneIndex(name) >= 0
                                                              : std::any_of(data->movements.begin(), data->movements.end(),
                                                                            [&](const auto& m) { return m.name == name; }));
            EXPECT_TRUE(found) << name << " is not in " << within << " (" << e.declaredIn << ")";
        }
    }
}

TEST(AssetLayouts, SoilOfTheDiggingShovelIsHiddenUntilItDigs) {
    auto data = layout(kSelectionLayout);
    ASSERT_TRUE(data);
    for (const char* soil : kSoilNodes) {
        const auto node = std::find_if(data->nodes.begin(), data->nodes.end(), [&](const auto& n) { return n.name == soil; });
        ASSERT_NE(node, data->nodes.end()) << soil;
        EXPECT_FALSE(node->visible) << soil;
    }
}

TEST(AssetLayouts, DialogPartsAreHiddenSpritesOfTheRoot) {
    auto data = layout(kDialogLayout);
    ASSERT_TRUE(data);
    for (const char* part : kDialogParts) {
        const int i = findNode(*data, part);
        ASSERT_GE(i, 0) << part;
        const auto& node = data->nodes[static_cast<std::size_t>(i)];
        EXPECT_EQ(node.kind, engine::LayoutClass::Sprite) << part;
        EXPECT_FALSE(node.visible) << part;
    }
}

// ---- the opening animation of the title scene --------------------------------------

TEST(AssetAnimations, TitleHasItsOpeningIdleMovementsAndTouchBone) {
    auto data = armature(kTitleAnimation);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, kTitleAnimation);
    ASSERT_GE(data->movements.size(), 1u + kTitleIdleMovements);
    EXPECT_EQ(data->movements[0].name, kTitleOpening);
    for (int i = 1; i <= kTitleIdleMovements; ++i) {
        const auto& idle = data->movements[static_cast<std::size_t>(i)];
        // The screen picks the next idle movement when one completes, so
        // none may loop, and none may be taken for the opening.
        EXPECT_FALSE(idle.loop) << idle.name;
        EXPECT_EQ(idle.name.find(kTitleOpening), std::string::npos) << idle.name;
        EXPECT_GE(idle.tracks.size(), 2u) << idle.name << " moves too little to be seen";
    }
    const int bone = data->boneIndex(kTitleTouchBone);
    ASSERT_GE(bone, 0);
    const auto& touch = data->bones[static_cast<std::size_t>(bone)];
    ASSERT_GE(touch.rest.display, 0) << "the touch part must be shown to be touched";
    auto image = engine::readPng((kRoot / touch.displays[static_cast<std::size_t>(touch.rest.display)].picture).string());
    ASSERT_TRUE(image);
    EXPECT_GE(std::min(image->width, image->height), 120) << "big enough for a child's finger";
}

TEST(AssetAnimations, TitleIdleMovementsLookDifferentFromOneAnother) {
    auto data = armature(kTitleAnimation);
    ASSERT_TRUE(data);
    // Which bones a movement moves, by name: two idle movements that move the
    // same bones the same way would look alike.
    const auto signature = [&](const engine::MovementData& m) {
        std::vector<std::pair<std::string, std::size_t>> moved;
        for (const auto& track : m.tracks) {
            moved.emplace_back(data->bones[static_cast<std::size_t>(track.bone)].name, track.frames.size());
        }
        std::sort(moved.begin(), moved.end());
        return moved;
    };
    for (int a = 1; a <= kTitleIdleMovements; ++a) {
        for (int b = a + 1; b <= kTitleIdleMovements; ++b) {
            EXPECT_NE(signature(data->movements[static_cast<std::size_t>(a)]),
                      signature(data->movements[static_cast<std::size_t>(b)]))
                << data->movements[static_cast<std::size_t>(a)].name << " and "
                << data->movements[static_cast<std::size_t>(b)].name;
        }
    }
}

// ---- pictures with a fixed use ---------------------------------------------------

TEST(AssetPictures, PhotoPanelIsOneWhitePixel) {
    auto image = engine::readPng((kRoot / kPhotoPanel).string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1);
    ASSERT_EQ(image->height, 1);
    const std::uint8_t* p = image->pixel(0, 0);
    EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 4 * 255);
}

// ---- frame sequences: every frame shows something new --------------------------------

TEST(AssetPictures, NoTwoFramesOfASequenceAreTheSame) {
    for (const Entry& e : kCatalog) {
        if (e.kind != Kind::Frames) continue;
        std::vector<std::vector<std::uint8_t>> frames;
        for (const std::string& frame : engine::Animate::numberedPictures(std::string(e.name).c_str(), 1, e.count)) {
            auto image = engine::readPng((kRoot / frame).string());
            ASSERT_TRUE(image) << frame;
            for (std::size_t k = 0; k < frames.size(); ++k) {
                EXPECT_NE(frames[k], image->rgba) << frame << " repeats frame " << k + 1;
            }
            frames.push_back(std::move(image->rgba));
        }
    }
}

// ---- music: long enough, and no click where the loop starts again ---------------

class AssetMusic : public ::testing::TestWithParam<const char*> {};

TEST_P(AssetMusic, LoopsForAtLeastTwentySecondsWithoutASeam) {
    Mixer mixer;
    ASSERT_TRUE(mixer.open()) << Mix_GetError();
    const auto samples = mixer.decode(kRoot / GetParam());
    ASSERT_GT(samples.size(), 20u * 44100u) << GetParam() << " is shorter than 20 s";
    // The jump from the last sample back to the first must look like any
    // other step of the waveform, not like a click.
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(samples.back() - samples.front()), typical)
        << GetParam() << ": seam " << std::abs(samples.back() - samples.front()) << ", 99th percentile step "
        << typical;
}

INSTANTIATE_TEST_SUITE_P(Tracks, AssetMusic,
                         ::testing::Values(kTitleMusic, kSelectionMusic, kYardMusic, kKitchenMusic, kPartyMusic));

} // namespace
} // namespace assets::test
