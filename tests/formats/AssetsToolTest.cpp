// The asset tool's commands: dump prints a layout's tree and an animation's
// bones and movements, check finds what is wrong in an asset folder, and
// render draws a layout into a PNG (suite Render*: needs the offscreen GL).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/Image.h"
#include "tests/formats/FormatsFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/assets-tool/Check.h"
#include "tools/assets-tool/Dump.h"
#include "tools/assets-tool/Render.h"

namespace {

namespace fs = std::filesystem;
using engine::test::readFileBytes;

// Compiled layouts come from the data folder; the hand-written samples (.plist, .ExportJson,
// .layout) come from the source folder.
const std::string kData = WP_FORMATS_DATA_DIR;
const std::string kSources = WP_FORMATS_SOURCE_DIR;

// What one command gave back. The folder check writes to a single stream, so there err stays
// empty.
struct ToolRun {
    int status;
    std::string out, err;
};

// Calls the command in-process with string streams in place of the console, so that status, output
// and error text can be compared separately.
ToolRun dump(const std::string& path) {
    std::ostringstream out, err;
    const int status = assets_tool::dumpFile(path, out, err);
    return {status, out.str(), err.str()};
}

TEST(AssetsToolDump, PrintsALayoutTreeWithNameTagClassVisibilityPositionAndPicture) {
    const ToolRun r = dump(kData + "/sample.csb");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("layout: 8 nodes\n\"root\"  tag -1  node  visible  (0, 0)\n"), std::string::npos) << r.out;
    // The line breaks and the leading spaces are part of the match: two spaces for a child of the
    // root, four for its children. A node printed at the wrong depth therefore fails even when its
    // text is right.
    EXPECT_NE(r.out.find("\n  \"items\"  tag 100  node  visible  (10, 20)\n"
                         "    \"first\"  tag 1  sprite  visible  (100, 50)  item.png\n"
                         "    \"second\"  tag 2  sprite  hidden  (0, 0)  item.png\n"),
              std::string::npos)
        << r.out;
}

TEST(AssetsToolDump, PrintsAnAnimationsBonesAndMovementsInOrder) {
    const ToolRun r = dump(kSources + "/witch.ExportJson");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Layer1\"  parent \"body\"  z 1  at (0, 40)  displays head.png* star.png\n"), std::string::npos)
        << r.out;
    // The seconds follow from ten frames a second: 10 frames give 1 s, 5 give 0.5 s and 20 give 2
    // s. The number in front is the movement's place in the file, counted from 0.
    EXPECT_NE(r.out.find("  0  \"kaishi_1\"  10 frames (1 s)  once  bones \"Layer1\"\n"
                         "  1  \"daiji\"  5 frames (0.5 s)  loop  bones \"body\"\n"
                         "  2  \"shuohua1\"  20 frames (2 s)  once  bones none\n"),
              std::string::npos)
        << r.out;
}

// One path holds a file that is not a compiled layout, the other no file at all. Both must fail
// with status 1, print nothing to the normal output and start the error text with the path.
TEST(AssetsToolDump, NamesAFaultyOrMissingFile) {
    for (const std::string& path : {kSources + "/sample.layout", kSources + "/nothing.csb"}) {
        const ToolRun r = dump(path);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty());
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(r.err.rfind(path + ": ", 0), 0u) << r.err;
    }
}

// An asset folder holding the samples, their pictures as real PNG files,
// and whatever a test adds.
class AssetsToolCheck : public ::testing::Test {
protected:
    // The pictures are 4 x 4 with four bytes a pixel, hence 64 bytes, all of value 200. "star.png"
    // is left out on purpose although burst.plist shows it: a test that wants a faultless folder
    // has to supply it, as a file or on an atlas page.
    void SetUp() override {
        for (const char* picture : {"bg.png", "item.png", "body.png", "head.png"}) {
            engine::Image image{4, 4, std::vector<std::uint8_t>(64, 200)};
            ASSERT_TRUE(engine::writePng((dir() / picture).string(), image));
        }
        fs::copy_file(kData + "/sample.csb", dir() / "sample.csb");
        fs::copy_file(kSources + "/burst.plist", dir() / "burst.plist");
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before a check runs. Writing to an existing name replaces that file, which later steps of
    // the atlas tests rely on.
    void write(const std::string& name, const std::string& bytes) { std::ofstream(dir() / name, std::ios::binary) << bytes; }
    ToolRun check() {
        std::ostringstream out;
        const int status = assets_tool::checkFolder(dir().string(), out);
        return {status, out.str(), {}};
    }
    const fs::path& dir() const { return folder_.path(); }
    support::TempFolder folder_;
};

// Three files written here are faulty, and burst.plist lacks its picture, which makes the four
// problems. Another faulty file in the fixture's set-up would change this count.
TEST_F(AssetsToolCheck, ReportsEachFaultyFileAndWhatIsWrong) {
    write("broken.csb", "WPLY");
    write("noise.png", "not a picture");
    write("noise.wav", "not a sound");
    const ToolRun r = check();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("broken.csb: too short for a layout header\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("burst.plist: shows the missing picture \"star.png\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("noise.png: does not decode"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("noise.wav: damaged: not a WAVE file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(": 4 problems\n"), std::string::npos) << r.out;
    // A file that loads must not be mentioned at all.
    EXPECT_EQ(r.out.find("sample.csb:"), std::string::npos) << r.out;
}

// Supplying "star.png" settles the one problem the fixture leaves open. The animation is added as
// well, and it finds its pictures among the fixture's files and this one.
TEST_F(AssetsToolCheck, PassesAFolderWhoseFilesAllLoad) {
    engine::Image star{2, 2, std::vector<std::uint8_t>(16, 255)};
    ASSERT_TRUE(engine::writePng((dir() / "star.png").string(), star));
    fs::copy_file(kSources + "/witch.ExportJson", dir() / "witch.ExportJson");
    const ToolRun r = check();
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(": 0 problems\n"), std::string::npos) << r.out;
}

// A page line gives name, width and height; a picture line gives name, x, y, width and height, and
// belongs to the page above it. So "star.png 2 3 10 12" is printed as at (2, 3) and 10x12.
TEST(AssetsToolDump, ListsAnAtlasIndexPageByPage) {
    support::TempFolder folder;
    const fs::path index = folder.path() / "pictures.atlas";
    std::ofstream(index) << "witchparty-atlas 1\npage atlas-a-1.png 64 32\nstar.png 2 3 10 12\nbg.png 20 0 40 30\n";
    const ToolRun r = dump(index.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "atlas index: 1 pages, 2 pictures\n"
                     "page \"atlas-a-1.png\"  64x32  2 pictures\n"
                     "  star.png  at (2, 3)  10x12\n"
                     "  bg.png  at (20, 0)  40x30\n");
}

// The sample folder's pictures on one atlas page: "item.png" at (0, 0) and
// "star.png" (which has no file of its own) at (4, 0).
class AssetsToolCheckAtlas : public AssetsToolCheck {
protected:
    // The base set-up runs first because it makes the folder's "item.png", which the page is
    // compared with. The value 200 is the one that file is filled with, so the folder starts out
    // without problems.
    void SetUp() override {
        AssetsToolCheck::SetUp();
        fs::copy_file(kSources + "/witch.ExportJson", dir() / "witch.ExportJson");
        write("pictures.atlas", "witchparty-atlas 1\npage atlas-a-1.png 8 4\nitem.png 0 0 4 4\nstar.png 4 0 2 2\n");
        writePage(200);
    }
    // Fills the whole 8 x 4 page with 255, then the left four columns of each row with the given
    // value. Pixel (4, y) marks the end of the range and is not written itself, so the star's area
    // from x = 4 keeps 255.
    void writePage(std::uint8_t itemValue) {
        engine::Image page{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 255)};
        for (int y = 0; y < 4; ++y) std::fill(page.pixel(0, y), page.pixel(4, y), itemValue);
        ASSERT_TRUE(engine::writePng((dir() / "atlas-a-1.png").string(), page));
    }
};

// "star.png" exists only on the page here, yet both the particle effect and the animation show it;
// neither may report it missing.
TEST_F(AssetsToolCheckAtlas, PassesPagesThatHoldTheirPicturesAndCountsAtlasPicturesAsThere) {
    const ToolRun r = check();
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(": 0 problems\n"), std::string::npos) << r.out;
}

// Three faults in turn, each written over the files the step before left behind. First the page
// decodes but holds 100 where the picture's own file has 200.
TEST_F(AssetsToolCheckAtlas, ReportsAPageThatDoesNotDecodeOrDoesNotHoldItsPicture) {
    writePage(100);
    ToolRun r = check();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("pictures.atlas: \"item.png\" on page \"atlas-a-1.png\" is not the picture of its own file\n"),
              std::string::npos)
        << r.out;
    write("atlas-a-1.png", "not a picture");
    r = check();
    EXPECT_NE(r.out.find("pictures.atlas: page \"atlas-a-1.png\" does not decode"), std::string::npos) << r.out;
    write("pictures.atlas", "witchparty-atlas 1\npage atlas-a-1.png 8 4\nitem.png 6 0 4 4\n");
    r = check();
    EXPECT_NE(r.out.find("pictures.atlas: line 3: \"item.png\" does not lie inside its page\n"), std::string::npos)
        << r.out;
}

// The pictures must lie in the same folder as the layout, since the render is given only the
// layout's path. The output has the layout's 4:3 shape at a sixteenth of its size, 1024 x 768 to
// 64 x 48.
TEST(RenderAssetsTool, DrawsALayoutIntoAPng) {
    support::TempFolder folder;
    const fs::path dir = folder.path();
    // The sample's background picture, solid red, with its layout beside it.
    engine::Image red{1024, 768, std::vector<std::uint8_t>(1024 * 768 * 4)};
    // The buffer starts as zeros, so setting the first and fourth byte of each pixel gives opaque
    // red.
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    ASSERT_TRUE(engine::writePng((dir / "bg.png").string(), red));
    // All zeros means fully transparent, so the item sprites leave the red background as it is.
    ASSERT_TRUE(engine::writePng((dir / "item.png").string(), engine::Image{2, 2, std::vector<std::uint8_t>(16, 0)}));
    fs::copy_file(kData + "/sample.csb", dir / "sample.csb");
    assets_tool::RenderOptions options;
    options.out = (dir / "sample.png").string();
    options.width = 64;
    options.height = 48;
    std::ostringstream err;
    ASSERT_EQ(assets_tool::renderFile((dir / "sample.csb").string(), options, err), 0) << err.str();
    auto picture = engine::readPng(options.out);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(picture->height, 48);
    // One pixel inside the picture is enough, as the background is a single colour; its alpha must
    // come out opaque too.
    const std::uint8_t* p = picture->pixel(10, 10);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 0, 0, 255}));
}

} // namespace
