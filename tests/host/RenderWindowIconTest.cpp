// The window's icon comes from the asset root; without its picture the
// window opens all the same, after one line naming the file.

#include <gtest/gtest.h>

#include "assets/desktop/names.h"
#include "engine/base/Log.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/platform/Window.h"
#include "host/WindowIcon.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

TEST(RenderWindowIcon, IsTheBuiltPictureOrOneLineNamingIt) {
    engine::WindowOptions options;
    options.offscreen = true;
    auto window = engine::Window::open(options);
    ASSERT_NE(window, nullptr);
    const std::string root = engine::assetRoot();
    std::vector<std::string> lines;
    engine::setLogSink([&lines](engine::LogPriority, const std::string&, const std::string& m) { lines.push_back(m); });

    engine::setAssetRoot(WP_BUILT_ASSETS);
    EXPECT_TRUE(showWindowIcon(window->sdlWindow()));
    EXPECT_TRUE(lines.empty());

    support::TempFolder empty;
    engine::setAssetRoot(empty.path().string());
    EXPECT_FALSE(showWindowIcon(window->sdlWindow()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(assets::kWindowIcon), std::string::npos) << lines[0];

    engine::setLogSink(nullptr);
    engine::setAssetRoot(root);
}

} // namespace
} // namespace host::test
