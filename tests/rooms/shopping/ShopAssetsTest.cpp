// A shop asset that is missing or broken costs only itself: one log line
// names the file, the shop opens and its back button leads out.

#include <memory>

#include "../../support/DamagedAssets.h"
#include "ShopFixture.h"
#include "toolkit/MenuLayer.h"

namespace shoptest {
namespace {

using support::BadFile;

// Opens the shop once for each damaged file and walks out again through the back button. SetUp
// builds the damaged assets first and launches the game from their root, in place of the normal
// ShopRun::SetUp. TearDown ends the run before it lets go of the assets.
class DamagedShop : public ShopRun, public ::testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override {
        assets_ = std::make_unique<support::DamagedAssets>(GetParam());
        launch({1024, 768}, assets_->root());
        openShop();
    }
    void TearDown() override {
        ShopRun::TearDown();
        assets_.reset();
    }

    std::unique_ptr<support::DamagedAssets> assets_;
};

TEST_P(DamagedShop, SaysWhichFileOnceOpensAndCanBeLeft) {
    app_->step(frames(1));
    // Exactly one: a silent failure gives 0 and a file reported again on a later frame gives 2 or
    // more.
    EXPECT_EQ(assets_->linesNaming(GetParam().file), 1) << ::testing::PrintToString(assets_->lines());
    ASSERT_NE(MenuLayer::backMenuSprite, nullptr);
    tap(MenuLayer::backMenuSprite->worldPosition());
    app_->step(2);
    EXPECT_EQ(screen(), "SelectScene");
}

// The first string of each entry becomes the end of the test's name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedShop,
                         ::testing::Values(BadFile{"shelves_layout", "chaoshi.csb", false},
                                           BadFile{"list_layout", "chaoshi_qingdan.csb", false},
                                           BadFile{"witch", "xiaomonv.ExportJson", false},
                                           BadFile{"shelves_picture", "huojia_shangcheng.png", false},
                                           BadFile{"a_good", "chahu_shangcheng.png", false},
                                           BadFile{"a_witch_picture", "lanzi_shangcheng.png", false},
                                           BadFile{"grey_shader", "gray.fsh", true}),
                         [](const ::testing::TestParamInfo<BadFile>& c) { return std::string(c.param.name); });

} // namespace
} // namespace shoptest
