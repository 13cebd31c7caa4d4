#pragma once
// The game's own navigation, noting each room it is told comes next
// (prepareRoom) before reading that room's pictures ahead as the game does.

#include <memory>
#include <vector>

#include "shell/ScreenNavigation.h"

namespace support {

class RecordingNavigation : public ScreenNavigation {
public:
    // Installs one in place of the navigation the start-up hook installed;
    // it lives until the next install.
    static RecordingNavigation& install() {
        auto navigation = std::make_unique<RecordingNavigation>();
        RecordingNavigation& installed = *navigation;
        Navigation::install(std::move(navigation));
        return installed;
    }

    void prepareRoom(HouseIndex index) override {
        prepared.push_back(index);
        ScreenNavigation::prepareRoom(index);
    }

    std::vector<HouseIndex> prepared; // in the order asked
};

} // namespace support
