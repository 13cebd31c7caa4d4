/*
 * Runs the files lying directly in a folder through the engine's decoders and prints a line for
 * each problem. checkFolder sorts the names and hands them to a Checker, which chooses the test by
 * file kind and counts the problems; finish turns the count into the exit status. While it lives,
 * the Checker redirects two engine-wide settings, the asset root and the log sink. The atlas index
 * has to be read before the first check, since pictures held by an atlas need no file of their
 * own.
 */
#include "tools/assets-tool/Check.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/armature/ArmatureDecoder.h"
#include "engine/audio/SoundCheck.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/layout/LayoutDecoder.h"
#include "engine/particles/ParticleConfig.h"
#include "tools/assets-tool/AssetFile.h"

namespace assets_tool {

namespace {

namespace fs = std::filesystem;

// Opens SDL2_mixer on the dummy audio driver for as long as it lives.
class SoundDecoder {
public:
    SoundDecoder() {
        // The dummy driver lets the mixer open without a sound device. If a step fails, open_
        // stays false and problemWith tells why.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    ~SoundDecoder() {
        // The mixer is closed before the audio subsystem it runs on.
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A copy would close the mixer a second time.
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Empty when the file decodes, else why not.
    std::string problemWith(const fs::path& file) const {
        // Without a mixer every sound is reported, so an unchecked file never passes as good.
        if (!open_) return std::string("sounds cannot be checked: ") + SDL_GetError();
        // Read through first, as the game does: the decoder plays through much it should not.
        std::string problem;
        const auto bytes = readFile(file.string(), problem);
        if (!bytes) return problem;
        if (const auto damaged = engine::soundProblem(*bytes, file.filename().string())) return "damaged: " + *damaged;
        SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!in) return std::string("cannot open: ") + SDL_GetError();
        // The mixer is not left to close the file: it forgets to when decoding fails.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 0);
        // Closed before the result is looked at, so success and failure both release it; a loaded
        // chunk holds its own decoded samples.
        SDL_RWclose(in);
        if (!chunk) return std::string("does not decode: ") + Mix_GetError();
        Mix_FreeChunk(chunk);
        return {};
    }

private:
    bool open_ = false;
};

class Checker {
public:
    // The old root is saved in the initialiser list, before the body replaces it. The root has to
    // change because readPngAsset is given only a picture's name.
    Checker(const fs::path& dir, std::ostream& out) : dir_(dir), out_(out), previousRoot_(engine::assetRoot()) {
        engine::setAssetRoot(dir.string());
        // The engine's own messages become the reason of the problem at hand.
        engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& m) { lastLog_ = m; });
    }
    ~Checker() {
        // The sink captures this object, so it has to go before the object does.
        engine::setLogSink({});
        engine::setAssetRoot(previousRoot_);
    }
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Reads the atlas index, if the folder has one, so that a picture only
    // an atlas holds counts as there.
    void readAtlasIndex() {
        std::string problem;
        if (!fs::exists(dir_ / engine::kAtlasIndexFile)) return;
        // A faulty index leaves atlas_ empty without a word here; reporting is left to
        // checkAtlasIndex, which reads the file again.
        if (const auto bytes = readFile((dir_ / engine::kAtlasIndexFile).string(), problem)) {
            if (auto index = engine::decodeAtlasIndex(*bytes, problem)) atlas_ = std::move(*index);
        }
        for (const engine::AtlasPage& page : atlas_.pages) {
            for (const engine::AtlasFrame& f : page.frames) inAtlas_.insert(f.picture);
        }
    }

    void check(const std::string& name) {
        ++checked_;
        std::string problem;
        const FileKind kind = kindOf(name);
        if (kind == FileKind::AtlasIndex) return checkAtlasIndex(name);
        if (kind == FileKind::Picture) {
            if (!pictureDecodes(name)) report(name, "does not decode: " + lastLog_);
            return;
        }
        if (kind == FileKind::Sound) {
            const std::string p = sounds_.problemWith(dir_ / name);
            if (!p.empty()) report(name, p);
            return;
        }
        // Such files are still in the count: nine pictures and a text file give "checked 10
        // files".
        if (kind == FileKind::Other) return;
        const auto bytes = readFile((dir_ / name).string(), problem);
        if (!bytes) return report(name, problem);
        // When the file does not load, the list is empty and the loop does nothing; the reason
        // left in `problem` is reported after it.
        for (const std::string& picture : picturesOf(kind, *bytes, problem)) {
            if (inAtlas_.contains(picture)) continue; // the atlas check looks at it
            // Existence is tested first to tell a missing picture from a damaged one.
            if (!fs::exists(dir_ / picture)) report(name, "shows the missing picture \"" + picture + "\"");
            else if (!pictureDecodes(picture)) report(name, "shows the picture \"" + picture + "\", which does not decode");
        }
        if (!problem.empty()) report(name, problem);
    }

    int finish() {
        out_ << "checked " << checked_ << " files in " << dir_.string() << ": " << problems_
             << (problems_ == 1 ? " problem\n" : " problems\n");
        // The status is 1 however many problems there are; 2 is kept for checkFolder's missing
        // folder.
        return problems_ ? 1 : 0;
    }

private:
    void report(const std::string& name, const std::string& problem) {
        out_ << name << ": " << problem << '\n';
        ++problems_;
    }

    // Every page decodes at the size the index gives, and every picture on it
    // is, pixel for pixel, its own file (when the folder has that file too).
    void checkAtlasIndex(const std::string& name) {
        std::string problem;
        const auto bytes = readFile((dir_ / name).string(), problem);
        if (!bytes) return report(name, problem);
        const auto index = engine::decodeAtlasIndex(*bytes, problem);
        if (!index) return report(name, problem);
        for (const engine::AtlasPage& page : index->pages) {
            const std::string where = "page \"" + page.file + "\"";
            const auto pixels = engine::readPngAsset(page.file);
            if (!pixels) {
                report(name, where + " does not decode: " + lastLog_);
                // Without its pixels a page has nothing to compare, but the remaining pages are
                // still checked.
                continue;
            }
            if (pixels->width != page.width || pixels->height != page.height) {
                report(name, where + " is " + std::to_string(pixels->width) + "x" + std::to_string(pixels->height) +
                                 " pixels, not " + std::to_string(page.width) + "x" + std::to_string(page.height));
                // The frame rectangles hold only for a page of the indexed size; on a smaller one
                // the comparison could read past the pixels.
                continue;
            }
            for (const engine::AtlasFrame& f : page.frames) {
                if (!fs::exists(dir_ / f.picture)) continue;
                const auto own = engine::readPngAsset(f.picture);
                // A picture whose own file does not decode is reported here as well as under its
                // own name.
                if (!own || !sameAsFrame(*own, *pixels, f)) {
                    report(name, "\"" + f.picture + "\" on " + where + " is not the picture of its own file");
                }
            }
        }
    }

    static bool sameAsFrame(const engine::Image& own, const engine::Image& page, const engine::AtlasFrame& f) {
        // Equal sizes keep the row reads below inside the picture's own pixels.
        if (own.width != f.width || own.height != f.height) return false;
        const std::size_t row = static_cast<std::size_t>(f.width) * 4;
        // Compared row by row because the page is usually wider than the frame. For a 64 x 32
        // frame at (100, 200), row 5 compares 64 * 4 = 256 bytes starting at page pixel (100,
        // 205).
        for (int y = 0; y < f.height; ++y) {
            if (!std::equal(own.pixel(0, y), own.pixel(0, y) + row, page.pixel(f.x, f.y + y))) return false;
        }
        return true;
    }

    bool pictureDecodes(const std::string& picture) {
        // Inserts false for a name not seen before, and only then decodes. A picture shown by many
        // layouts is thus decoded once, failures included.
        auto [it, fresh] = decodes_.try_emplace(picture, false);
        if (fresh) it->second = engine::readPngAsset(picture).has_value();
        return it->second;
    }

    // The pictures a file shows; sets `problem` when the file does not load.
    static std::vector<std::string> picturesOf(FileKind kind, const std::string& bytes, std::string& problem) {
        std::vector<std::string> pictures;
        if (kind == FileKind::Layout) {
            if (auto layout = engine::decodeLayout(bytes, problem)) {
                for (const auto& n : layout->nodes) {
                    if (!n.picture.empty()) pictures.push_back(n.picture);
                }
            }
        } else if (kind == FileKind::Animation) {
            if (auto armature = engine::decodeArmature(bytes, problem)) {
                for (const auto& b : armature->bones) {
                    for (const auto& d : b.displays) pictures.push_back(d.picture);
                }
            }
        } else if (kind == FileKind::Particles) {
            if (auto config = engine::decodeParticles(bytes, problem)) pictures.push_back(config->texture);
        }
        std::sort(pictures.begin(), pictures.end());
        // unique drops only neighbours, hence the sort. A picture used by ten nodes is then
        // checked and reported once per file.
        pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
        return pictures;
    }

    fs::path dir_;
    std::ostream& out_;
    std::string previousRoot_;
    SoundDecoder sounds_;
    std::map<std::string, bool> decodes_;
    engine::AtlasIndex atlas_;
    std::set<std::string, std::less<>> inAtlas_;
    std::string lastLog_;
    int checked_ = 0;
    int problems_ = 0;
};

} // namespace

int checkFolder(const std::string& dir, std::ostream& out) {
    std::error_code ec;
    // With an error code given, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!fs::is_directory(dir, ec)) {
        out << dir << ": not a folder\n";
        return 2;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes two runs over the same folder report in the
    // same order.
    std::sort(names.begin(), names.end());
    Checker checker(dir, out);
    // Must come before the loop, or pictures that exist only on an atlas page would be reported as
    // missing.
    checker.readAtlasIndex();
    for (const std::string& name : names) checker.check(name);
    // The status is computed before the Checker is destroyed, which then puts the asset root back.
    return checker.finish();
}

} // namespace assets_tool
