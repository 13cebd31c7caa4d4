// A shop asset that is missing or broken costs only itself: one log line
// names the file, the shop opens and its back button leads out.

#include <algorithm>
#include <vector>

#include "../../support/AssetCopy.h"
#include "ShopFixture.h"
#include "engine/base/Log.h"
#include "toolkit/MenuLayer.h"

namespace shoptest {
namespace {

struct BadFile {
    const char* name; // of the case
    const char* file;
    bool missing;     // else cut short
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.file; }

class DamagedShop : public ShopRun, public ::testing::WithParamInterface<BadFile> {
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
        launch({1024, 768}, assets_.path().string());
        openShop();
    }
    void TearDown() override {
        setLogSink({});
        ShopRun::TearDown();
    }

    support::AssetCopy assets_;
    std::vector<std::string> lines_;
};

TEST_P(DamagedShop, SaysWhichFileOnceOpensAndCanBeLeft) {
    app_->step(frames(1));
    const std::string file = GetParam().file;
    EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(file) != std::string::npos; }),
              1)
        << ::testing::PrintToString(lines_);
    ASSERT_NE(MenuLayer::backMenuSprite, nullptr);
    tap(MenuLayer::backMenuSprite->worldPosition());
    app_->step(2);
    EXPECT_EQ(screen(), "SelectScene");
}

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
