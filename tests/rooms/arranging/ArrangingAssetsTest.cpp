// A missing or broken file of the party room costs only itself: one line
// naming it, and the room, in either mode, still opens and can be left.

#include "../../support/DamagedAssets.h"
#include "ArrangingRoom.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Progress.h"

namespace {

using support::BadFile;

struct DamagedCase {
    BadFile file;
    HouseIndex house;
};

// GoogleTest finds this by argument-dependent lookup and prints the file's name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.file.file; }

class DamagedPartyRoom : public support::ArrangingRoom, public ::testing::WithParamInterface<DamagedCase> {
protected:
    // Launches the game itself, on the damaged assets' root, instead of going through the base
    // SetUp. The assets come first because launch needs their root. What open returns is not
    // checked here; the test body asserts on room_.
    void SetUp() override {
        assets_ = std::make_unique<support::DamagedAssets>(GetParam().file);
        launch({1024, 768}, assets_->root());
        progress::GameOther::_dangaoCount = progress::GameOther::_guozhCount = 2;
        open(GetParam().house);
    }
    void TearDown() override {
        // The reverse of SetUp: the game is torn down while the assets it was launched on still
        // exist, and they are released after it.
        ArrangingRoom::TearDown();
        assets_.reset();
    }

    std::unique_ptr<support::DamagedAssets> assets_;
};

TEST_P(DamagedPartyRoom, SaysWhichFileOnceOpensAndCanBeLeft) {
    app_->step(frames(4)); // the first wishes and idle variations come too
    ASSERT_NE(room_, nullptr);
    // Exactly one line: 0 would mean the damage went unreported, 2 that it was reported again, for
    // instance on a second load.
    EXPECT_EQ(assets_->linesNaming(GetParam().file.file), 1) << ::testing::PrintToString(assets_->lines());
    ASSERT_NE(MenuLayer::backMenuSprite, nullptr);
    tap(MenuLayer::backMenuSprite->worldPosition());
    app_->step(frames(0.5));
    EXPECT_EQ(screen(), "SelectScene");
}

// Two layouts appear once for each mode, so the cases are named by their first field: GoogleTest
// needs names that are unique within the suite, which the file names would not give.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPartyRoom,
    ::testing::Values(DamagedCase{{"table_layout", "buzhifangjian.csb", false}, HOUSE_ARRANGING},
                      DamagedCase{{"scenery_layout", "buzhifangjian_1.csb", true}, HOUSE_ARRANGING},
                      DamagedCase{{"bar_layout", "buzhifangjian_UI1.csb", false}, HOUSE_ARRANGING},
                      DamagedCase{{"rack_layout", "buzhifangjian_UI2.csb", true}, HOUSE_ARRANGING},
                      DamagedCase{{"strip_picture", "_hua_buzhi.png", false}, HOUSE_ARRANGING},
                      DamagedCase{{"party_table_layout", "buzhifangjian.csb", true}, HOUSE_PARTY},
                      DamagedCase{{"party_bar_layout", "buzhifangjian_UI1.csb", false}, HOUSE_PARTY},
                      DamagedCase{{"guest", "tunv.ExportJson", false}, HOUSE_PARTY},
                      DamagedCase{{"pet", "xiaoshilaike.ExportJson", true}, HOUSE_PARTY},
                      DamagedCase{{"notes", "music_2_android.plist", true}, HOUSE_PARTY}),
    [](const ::testing::TestParamInfo<DamagedCase>& c) { return std::string(c.param.file.name); });

} // namespace
