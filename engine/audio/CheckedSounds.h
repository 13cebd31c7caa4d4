#pragma once
// The sound files of one asset root as a player may hear them: each is read
// through (SoundCheck.h, against the pipeline's list, SoundSums.h) before a
// decoder gets its path, once a run. A file that is missing, damaged or not
// a plain name gets one line naming it, and no path. Both audio backends,
// the mixer on the desktop and Web Audio in a browser, take their files
// from here.

#include <map>
#include <optional>
#include <string>

#include "engine/audio/SoundSums.h"

namespace engine {

class CheckedSounds {
public:
    explicit CheckedSounds(std::string assetRoot) : root_(std::move(assetRoot)) {}

    // The file's path when it may be given to a decoder; nullopt after the
    // one line saying why not.
    std::optional<std::string> path(const std::string& file);

private:
    // What the pipeline made of the file, null when its list is missing (one
    // info line), damaged (one line) or does not have it.
    const SoundSum* madeSum(const std::string& file);

    std::string root_;
    std::map<std::string, bool, std::less<>> checked_; // read through, by file
    std::optional<SoundSums> sums_;                    // read at the first check
    bool sumsRead_ = false;
};

} // namespace engine
