#include "engine/audio/CheckedSounds.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/audio/SoundCheck.h"
#include "engine/base/AssetRoot.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "audio";

// The whole file, or nullopt when it cannot be opened (errno says why).
std::optional<std::string> wholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

const SoundSum* CheckedSounds::madeSum(const std::string& file) {
    if (!sumsRead_) {
        sumsRead_ = true;
        const auto path = assetPath(root_, kSoundSumsFile, kTag);
        const auto text = path ? wholeFile(*path) : std::nullopt;
        if (!text) { // not an error (a root of hand-made sounds has none), but said
            log(LogPriority::Info, kTag, "\"%s\" has no \"%s\": sounds are checked by their format only",
                root_.c_str(), kSoundSumsFile);
        } else {
            std::string problem;
            sums_ = decodeSoundSums(*text, problem);
            if (!sums_) {
                log(LogPriority::Warning, kTag, "\"%s\": %s; sounds are checked by their format only", path->c_str(),
                    problem.c_str());
            }
        }
    }
    if (!sums_) return nullptr;
    const auto it = sums_->find(file);
    return it == sums_->end() ? nullptr : &it->second;
}

std::optional<std::string> CheckedSounds::path(const std::string& file) {
    const auto path = assetPath(root_, file, kTag);
    if (!path) return std::nullopt;
    // Read once a run; what was found stands.
    auto [entry, first] = checked_.try_emplace(file, false);
    if (!first) return entry->second ? path : std::nullopt;
    const auto bytes = wholeFile(*path);
    if (!bytes) {
        log(LogPriority::Warning, kTag, "sound \"%s\": cannot open: %s", path->c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (const auto problem = soundProblem(*bytes, file, madeSum(file))) {
        log(LogPriority::Warning, kTag, "sound \"%s\": damaged, not played: %s", path->c_str(), problem->c_str());
        return std::nullopt;
    }
    entry->second = true;
    return path;
}

} // namespace engine
