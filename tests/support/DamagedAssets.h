#pragma once
// A copy of the built assets with one file damaged, and the log lines the
// game says meanwhile: for the tests that a missing or broken file costs
// only itself (one line naming it, and the screen still opens and can be left).

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "AssetCopy.h"
#include "engine/base/Log.h"

namespace support {

struct BadFile {
    const char* name; // of the case
    const char* file;
    bool missing; // else cut short
};

inline void PrintTo(const BadFile& c, std::ostream* os) { *os << c.file; }

class DamagedAssets {
public:
    explicit DamagedAssets(const BadFile& bad) {
        if (bad.missing) {
            copy_.remove(bad.file);
        } else {
            copy_.cutShort(bad.file, 100);
        }
        engine::setLogSink([this](engine::LogPriority p, const std::string& tag, const std::string& m) {
            if (p != engine::LogPriority::Debug) lines_.push_back(tag + ": " + m);
        });
    }
    ~DamagedAssets() { engine::setLogSink({}); }
    DamagedAssets(const DamagedAssets&) = delete;
    DamagedAssets& operator=(const DamagedAssets&) = delete;

    // The asset root to launch the game on.
    std::string root() const { return copy_.path().string(); }
    // The log lines said so far (debug lines left out).
    const std::vector<std::string>& lines() const { return lines_; }
    long linesNaming(const std::string& file) const {
        return std::count_if(lines_.begin(), lines_.end(),
                             [&](const std::string& l) { return l.find(file) != std::string::npos; });
    }

private:
    AssetCopy copy_;
    std::vector<std::string> lines_;
};

} // namespace support
