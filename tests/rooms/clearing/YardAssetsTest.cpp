// A yard asset that is missing or broken costs only itself: one log line
// names the file, the yard opens and its back button leads out.

#include <memory>

#include "../../support/DamagedAssets.h"
#include "YardFixture.h"
#include "toolkit/MenuLayer.h"

namespace yardtest {
namespace {

using support::BadFile;

// Runs the whole game on a copy of the assets in which one file, the test's parameter, is missing
// or broken. The copy keeps the log lines, and each test counts those that name the file, then
// goes on playing to show that the yard still works.
class DamagedYard : public YardRun, public ::testing::WithParamInterface<BadFile> {
protected:
    // Does not call YardRun::SetUp(), because the game has to be launched from the damaged assets'
    // root before the yard opens.
    void SetUp() override {
        assets_ = std::make_unique<support::DamagedAssets>(GetParam());
        launch({1024, 768}, assets_->root());
        openYard();
    }
    void TearDown() override {
        YardRun::TearDown();
        // Released only after the run is torn down, so that the files outlast the game that reads
        // them.
        assets_.reset();
    }

    std::unique_ptr<support::DamagedAssets> assets_;
};

TEST_P(DamagedYard, SaysWhichFileOnceOpensAndCanBeLeft) {
    // The opening ends at about 10.6 s, so after 12 s the assets it uses have been asked for.
    app_->step(frames(12)); // the witch's lines, the star on the bar
    // Exactly one: none would hide the damage, and more would mean that the file is reported again
    // and again.
    EXPECT_EQ(assets_->linesNaming(GetParam().file), 1) << ::testing::PrintToString(assets_->lines());
    EXPECT_FALSE(yard()->talking);
    ASSERT_NE(MenuLayer::backMenuSprite, nullptr);
    tap(MenuLayer::backMenuSprite->worldPosition());
    app_->step(2);
    EXPECT_EQ(screen(), "SelectScene");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedYard,
                         ::testing::Values(BadFile{"layout", "clearing.csb", false},
                                           BadFile{"witch", "xiaomonv1.ExportJson", false},
                                           BadFile{"background", "bg_clearing.png", false},
                                           BadFile{"dialogue_box", "duihuadi_Clearing.png", false},
                                           BadFile{"task_bar_star", "bigstar_android.plist", true}),
                         [](const ::testing::TestParamInfo<BadFile>& c) { return std::string(c.param.name); });

// A fixture of its own keeps the parameters apart, since this file matters only once the furniture
// is tapped.
class DamagedJigsaw : public DamagedYard {};

TEST_P(DamagedJigsaw, TheFurnitureSaysWhichFileOnceAndTheYardGoesOn) {
    app_->step(frames(0.4));
    tap(middleOf(yard()->skipButton.get()));
    app_->step(frames(0.6));
    tap(middleOf(node(assets::kChairHeapNode)));
    app_->step(frames(0.5));
    EXPECT_EQ(assets_->linesNaming(GetParam().file), 1) << ::testing::PrintToString(assets_->lines());
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kIdle) << "no puzzle opened, so no task holds the yard";
    // Starting the lamp proves that the failed puzzle left the yard free to take another task.
    tap(middleOf(node(assets::kLampBedNode)));
    app_->step(frames(0.6));
    EXPECT_EQ(Room_Clearing::_funcIndex, yard::kLampTask);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedJigsaw, ::testing::Values(BadFile{"jigsaw", "pintu_clearing.csb", false}),
                         [](const ::testing::TestParamInfo<BadFile>& c) { return std::string(c.param.name); });

} // namespace
} // namespace yardtest
