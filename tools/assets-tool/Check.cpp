#include "tools/assets-tool/Check.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/armature/ArmatureDecoder.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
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
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    ~SoundDecoder() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Empty when the file decodes, else why not.
    std::string problemWith(const fs::path& file) const {
        if (!open_) return std::string("sounds cannot be checked: ") + SDL_GetError();
        SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!in) return std::string("cannot open: ") + SDL_GetError();
        // The mixer is not left to close the file: it forgets to when decoding fails.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 0);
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
    Checker(const fs::path& dir, std::ostream& out) : dir_(dir), out_(out), previousRoot_(engine::assetRoot()) {
        engine::setAssetRoot(dir.string());
        // The engine's own messages become the reason of the problem at hand.
        engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& m) { lastLog_ = m; });
    }
    ~Checker() {
        engine::setLogSink({});
        engine::setAssetRoot(previousRoot_);
    }
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    void check(const std::string& name) {
        ++checked_;
        std::string problem;
        const FileKind kind = kindOf(name);
        if (kind == FileKind::Picture) {
            if (!pictureDecodes(name)) report(name, "does not decode: " + lastLog_);
            return;
        }
        if (kind == FileKind::Sound) {
            const std::string p = sounds_.problemWith(dir_ / name);
            if (!p.empty()) report(name, p);
            return;
        }
        if (kind == FileKind::Other) return;
        const auto bytes = readFile((dir_ / name).string(), problem);
        if (!bytes) return report(name, problem);
        for (const std::string& picture : picturesOf(kind, *bytes, problem)) {
            if (!fs::exists(dir_ / picture)) report(name, "shows the missing picture \"" + picture + "\"");
            else if (!pictureDecodes(picture)) report(name, "shows the picture \"" + picture + "\", which does not decode");
        }
        if (!problem.empty()) report(name, problem);
    }

    int finish() {
        out_ << "checked " << checked_ << " files in " << dir_.string() << ": " << problems_
             << (problems_ == 1 ? " problem\n" : " problems\n");
        return problems_ ? 1 : 0;
    }

private:
    void report(const std::string& name, const std::string& problem) {
        out_ << name << ": " << problem << '\n';
        ++problems_;
    }

    bool pictureDecodes(const std::string& picture) {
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
        pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
        return pictures;
    }

    fs::path dir_;
    std::ostream& out_;
    std::string previousRoot_;
    SoundDecoder sounds_;
    std::map<std::string, bool> decodes_;
    std::string lastLog_;
    int checked_ = 0;
    int problems_ = 0;
};

} // namespace

int checkFolder(const std::string& dir, std::ostream& out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        out << dir << ": not a folder\n";
        return 2;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    Checker checker(dir, out);
    for (const std::string& name : names) checker.check(name);
    return checker.finish();
}

} // namespace assets_tool
