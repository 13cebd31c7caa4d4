/*
 * Gives out a sound's path only after its whole content has been read and checked. path() resolves
 * the name, reads the bytes and hands them to soundProblem() together with the entry madeSum()
 * finds for that name. The list of sums is loaded at the first check that needs it, and the
 * verdict for each name stays in checked_ for the life of the object.
 */
#include "engine/audio/CheckedSounds.h"

#include "engine/audio/SoundCheck.h"
#include "engine/base/AssetRoot.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"

namespace engine {

namespace {

constexpr const char* kTag = "audio";

} // namespace

const SoundSum* CheckedSounds::madeSum(const std::string& file) {
    if (!sumsRead_) {
        // Set before the read, so a missing or damaged list is tried and logged once, not again
        // for each sound.
        sumsRead_ = true;
        const auto path = assetPath(root_, kSoundSumsFile, kTag);
        std::string unread;
        const auto text = path ? readWholeFile(*path, unread) : std::nullopt;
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
    // The pointer leads into sums_, which stays unchanged after its one read.
    return it == sums_->end() ? nullptr : &it->second;
}

std::optional<std::string> CheckedSounds::path(const std::string& file) {
    const auto path = assetPath(root_, file, kTag);
    if (!path) return std::nullopt;
    // Read once a run; what was found stands.
    auto [entry, first] = checked_.try_emplace(file, false);
    // The entry starts as false, so the failing returns below leave the file refused without
    // storing anything more.
    if (!first) return entry->second ? path : std::nullopt;
    std::string error;
    const auto bytes = readWholeFile(*path, error);
    if (!bytes) {
        log(LogPriority::Warning, kTag, "sound \"%s\": %s", path->c_str(), error.c_str());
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
