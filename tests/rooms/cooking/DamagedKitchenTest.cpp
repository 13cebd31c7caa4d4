// A kitchen file that is missing or broken costs only itself: one log line
// names the file, the kitchen opens and its back button leads out.

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/AssetCopy.h"
#include "KitchenRun.h"
#include "engine/base/Log.h"
#include "toolkit/MenuLayer.h"

namespace kitchentest {
namespace {

// Runs the kitchen once for each damaged asset. The fixture spoils one file in its asset copy,
// starts collecting log lines, launches the game on that copy and opens the kitchen; the test then
// taps, counts the lines naming the file and leaves by the back button. Spoiling and collecting
// both come before the launch, so that a file read early is already damaged and its log line is
// not missed.
struct BadFile {
    const char* name; // of the case
    const char* file;
    bool missing;     // else cut short
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.file; }

class DamagedKitchen : public KitchenRun, public ::testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override {
        if (GetParam().missing) {
            assets_.remove(GetParam().file);
        } else {
            assets_.cutShort(GetParam().file, 100);
        }
        setLogSink([this](LogPriority p, const std::string& tag, const std::string& m) {
            if (p != LogPriority::Debug) lines_.push_back(tag + ": " + m);
        });
        // KitchenRun::SetUp is not called, because the game has to start on the spoiled copy; its
        // splash wait and openKitchen are repeated here.
        launch({1024, 768}, assets_.path().string());
        app_->step(frames(1.5) + 2);
        openKitchen();
    }
    void TearDown() override {
        // The sink captures this fixture and writes to lines_, so it is detached before they are
        // destroyed.
        setLogSink({});
        KitchenRun::TearDown();
    }

    support::AssetCopy assets_;
    std::vector<std::string> lines_;
};

TEST_P(DamagedKitchen, SaysWhichFileOnceOpensAndCanBeLeft) {
    // Without a layout root, rootChild would call through a null pointer, so the tap then goes to
    // the middle of the room.
    tap(middleOf(room()->layoutRoot() ? rootChild(assets::kCakePlace) : room()));
    app_->step(frames(3));
    const std::string file = GetParam().file;
    EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(),
                            [&](const std::string& l) { return l.find(file) != std::string::npos; }),
              1)
        << ::testing::PrintToString(lines_);
    ASSERT_NE(MenuLayer::backMenuSprite, nullptr);
    tap(MenuLayer::backMenuSprite->worldPosition());
    app_->step(2);
    EXPECT_EQ(screen(), "SelectScene");
}

// The test names use name rather than file: the layout appears twice, and a test name may not
// contain a dot.
INSTANTIATE_TEST_SUITE_P(Files, DamagedKitchen,
                         ::testing::Values(BadFile{"layout_missing", assets::kKitchenLayout, true},
                                           BadFile{"layout_cut_short", assets::kKitchenLayout, false},
                                           BadFile{"background", assets::kKitchenBackground, false},
                                           BadFile{"bowl", assets::kKitchenBowlPicture, false},
                                           BadFile{"cream", assets::kPaintCreamPicture, true},
                                           BadFile{"egg_frame", "jidandonghua2_cooking.png", true}),
                         [](const ::testing::TestParamInfo<BadFile>& c) { return std::string(c.param.name); });

} // namespace
} // namespace kitchentest
