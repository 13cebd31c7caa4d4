#pragma once
// The game's own navigation, noting each room (prepareRoom) and each time
// the title (prepareTitle) it is told may come next, before reading their
// pictures ahead as the game does.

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

    void prepareTitle() override {
        ++titlesPrepared;
        ScreenNavigation::prepareTitle();
    }

    std::vector<HouseIndex> prepared; // in the order asked
    int titlesPrepared = 0;
};

} // namespace support
