// Contact sheets of the built asset root: one sheet of pictures per screen,
// the layouts, the animations; bad folders give a message, never a sheet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/Image.h"
#include "tests/support/TempFolder.h"
#include "tools/assets-tool/Sheet.h"

namespace assets_tool::test {
namespace {

namespace fs = std::filesystem;

// The built asset root goes in and seven sheets must come out, three of them for single screens
// and one for the pictures left over.
TEST(AssetSheets, DrawEveryScreensPicturesTheAtlasesTheLayoutsAndTheAnimations) {
    support::TempFolder out;
    std::ostringstream err;
    // The second argument is a prefix, not a folder: "sheet" in the temp folder gives
    // "sheet-layouts.png" and its siblings beside it.
    ASSERT_EQ(sheetFolder(WP_BUILT_ASSETS, (out.path() / "sheet").string(), err), 0) << err.str();
    for (const char* sheet : {"sheet-pictures-start.png", "sheet-pictures-xuanze.png",
                              "sheet-pictures-duihuakuang.png", "sheet-pictures-other.png", "sheet-atlases.png",
                              "sheet-layouts.png",
                              "sheet-animations.png"}) {
        auto image = engine::readPng((out.path() / sheet).string());
        ASSERT_TRUE(image) << sheet;
        // Lower bounds only, so new assets may enlarge a sheet without breaking the test.
        EXPECT_GE(image->width, 1000) << sheet;
        EXPECT_GE(image->height, 200) << sheet;
    }
}

TEST(AssetSheets, MissingFolderOrUnwritablePrefixFailsWithAMessage) {
    support::TempFolder out;
    std::ostringstream err;
    EXPECT_EQ(sheetFolder((out.path() / "absent").string(), (out.path() / "s").string(), err), 2);
    EXPECT_NE(err.str().find("absent"), std::string::npos) << err.str();

    // A plain file stands where the prefix needs a folder, so nothing can be created below it. The
    // input is good this time, hence result 1 instead of the 2 for an absent input folder.
    std::ofstream(out.path() / "file") << "not a folder";
    std::ostringstream err2;
    EXPECT_EQ(sheetFolder(WP_BUILT_ASSETS, (out.path() / "file" / "s").string(), err2), 1);
    EXPECT_FALSE(err2.str().empty());
}

} // namespace
} // namespace assets_tool::test
