// PNG files: bad files load as none with one line naming them; writing is
// atomic, so a failed write leaves no file behind.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/Premultiply.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Writes and reads real PNG files in a temporary folder and checks the pixels, the names left
// behind and the lines logged. Files get there through writePng, or through writeBytes where the
// exact bytes matter, and come back either by full path through readPng or by bare name through
// Pictures and TextureCache. Lookups by bare name need an AssetRootScope on the folder for as long
// as they run. Where log lines are counted, the LogCapture is made just before the call under
// test, so that lines from the setup do not count.
class RenderPngFiles : public ::testing::Test {
protected:

    // The sides differ, so swapped width and height would show. Pixel (1, 0) is fully clear but
    // keeps its colour 10, 20, 30, and (2, 1) has alpha 77: comparing all bytes after a round trip
    // therefore also catches colours that were premultiplied or dropped under low alpha.
    static Image checker() {
        Image image = solidImage(3, 2, {10, 20, 30, 255});
        image.pixel(1, 0)[3] = 0;
        image.pixel(2, 1)[3] = 77;
        return image;
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        // Binary mode keeps line-end bytes as they are. The unnamed stream closes at the end of
        // the statement, so the file is complete when the caller reads it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> filesIn(const fs::path& dir) {
        std::vector<std::string> names;
        // The iterator gives names in no set order. Comparing with a list of one name is
        // unaffected, but a test expecting several would have to sort them first.
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }

    support::TempFolder folder_;
    // Must stay declared after folder_: members are initialised in the order of their declaration,
    // and this one calls folder_.
    const fs::path& dir_ = folder_.path();
};

TEST_F(RenderPngFiles, WritesAndReadsBackEveryPixelWithAlpha) {
    const std::string path = (dir_ / "a.png").string();
    ASSERT_TRUE(writePng(path, checker()));
    auto read = readPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, checker().rgba);
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"a.png"}) << "no temporary file is left";
}

// A palette page, as the pipeline writes them (and fuzz/corpus/png holds):
// 2 x 2 pixels of a four-colour palette whose transparency chunk gives the
// first three entries alpha 128, 255 and 0, the fourth none (opaque).
TEST_F(RenderPngFiles, APalettePageWithTransparencyReadsAsItsColoursAndPremultipliesThem) {
    // The length is passed because the bytes contain zeros; without it the string would end at the
    // first one.
    const std::string palettePage(
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x03\x00\x00\x00\x45\x68\xfd"
        "\x16\x00\x00\x00\x0cPLTE\xc8\x64\x32\x00\x00\xff\x0a\x14\x1e\xff\xff\xff\xf9\xff\x70\x6d\x00\x00\x00"
        "\x03tRNS\x80\xff\x00\x88\x67\x22\x2c\x00\x00\x00\x0eIDAT\x78\xda\x63\x60\x60\x64\x60\x62\x06\x00\x00"
        "\x11\x00\x07\x83\xca\x64\x64\x00\x00\x00\x00IEND\xae\x42\x60\x82",
        110);
    writeBytes("palette.png", palettePage);
    auto read = readPng((dir_ / "palette.png").string());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->width, 2);
    ASSERT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, (std::vector<std::uint8_t>{200, 100, 50, 128, 0, 0, 255, 255, 10, 20, 30, 0, 255, 255, 255, 255}));
    std::vector<std::uint8_t> shown(read->rgba.size());
    // The last argument counts pixels, not bytes: 4 for these 16 bytes. The first pixel's 200,
    // 100, 50 at alpha 128 become 100, 50, 25 (200 x 128 / 255 is 100.4), opaque pixels stay the
    // same, and alpha 0 turns 10, 20, 30 into zeros.
    premultiply(read->rgba.data(), shown.data(), 4);
    EXPECT_EQ(shown, (std::vector<std::uint8_t>{100, 50, 25, 128, 0, 0, 255, 255, 0, 0, 0, 0, 255, 255, 255, 255}));
}

struct BadFile {
    const char* what;
    const char* name;
    // Bytes written first; null writes nothing (a missing file).
    const char* bytes;
    // Takes precedence over bytes: the test writes a valid PNG and keeps its first half, so this
    // case has null bytes and still gets a file.
    bool truncatedPng;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside BadFile; without
// it a failing case would be shown as raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.what; }

class RenderBadPng : public RenderPngFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RenderBadPng, LoadsAsNoneWithOneLineNamingTheFile) {
    const BadFile& bad = GetParam();
    if (bad.truncatedPng) {
        ASSERT_TRUE(writePng((dir_ / "whole.png").string(), solidImage(64, 64, {1, 2, 3, 4})));
        std::ifstream in(dir_ / "whole.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        writeBytes(bad.name, bytes.substr(0, bytes.size() / 2));
    } else if (bad.bytes) {
        // An empty string is not null, so the "empty" case makes a file of zero bytes, while
        // "missing" reaches neither branch and makes none.
        writeBytes(bad.name, bad.bytes);
    }
    AssetRootScope root(dir_.string());
    LogCapture logs;
    EXPECT_FALSE(Pictures::shared().find(bad.name).has_value());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(bad.name), std::string::npos) << logs.lines[0];
}

INSTANTIATE_TEST_SUITE_P(RenderBadFiles, RenderBadPng,
                         ::testing::Values(BadFile{"missing", "missing.png", nullptr, false},
                                           BadFile{"empty", "empty.png", "", false},
                                           BadFile{"not a PNG", "text.png", "this is not a picture", false},
                                           BadFile{"cut off halfway", "cut.png", nullptr, true}));

// Damaged chunks are refused by name before the decoder reads them: an
// empty image data chunk before the pixels' own (the decoder would copy from
// a buffer it has not allocated), and a chunk claiming far more bytes than
// the file holds (it would allocate room for them all, up to 2 GB, first).
TEST_F(RenderPngFiles, DamagedChunksAreRefusedByNameBeforeTheDecoderReadsThem) {
    ASSERT_TRUE(writePng((dir_ / "whole.png").string(), solidImage(8, 8, {1, 2, 3, 255})));
    std::ifstream in(dir_ / "whole.png", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    const std::size_t idat = whole.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::string hollow = whole;
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the chunk starts four bytes before its type. The inserted one has length 0 and thus takes 12
    // bytes in all; the count is given because the text begins with zeros.
    hollow.insert(idat - 4, std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12));
    std::string overlong = whole;
    // Only the length field changes, to 0x7ffffff0 or 2147483632 bytes; the file keeps its size.
    overlong.replace(idat - 4, 4, "\x7f\xff\xff\xf0");
    const struct {
        const char* name;
        const std::string& bytes;
        const char* reason;
    } damaged[] = {{"hollow.png", hollow, "image data chunk is empty"},
                   {"overlong.png", overlong, "IDAT chunk runs past the end of the file"}};
    AssetRootScope root(dir_.string());
    for (const auto& file : damaged) {
        writeBytes(file.name, file.bytes);
        // Made anew for each file, so the first file's line is not counted for the second.
        LogCapture logs;
        EXPECT_FALSE(Pictures::shared().find(file.name).has_value()) << file.name;
        ASSERT_EQ(logs.lines.size(), 1u) << file.name;
        EXPECT_NE(logs.lines[0].find(file.name), std::string::npos) << logs.lines[0];
        EXPECT_NE(logs.lines[0].find(file.reason), std::string::npos) << logs.lines[0];
    }
}

TEST_F(RenderPngFiles, PicturesAreTheAssetRootsPngFilesLoadedOnce) {
    ASSERT_TRUE(writePng((dir_ / "pot.png").string(), checker()));
    AssetRootScope root(dir_.string());

    Texture* first = TextureCache::shared().texture("pot.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->image().rgba, checker().rgba);
    fs::remove(dir_ / "pot.png"); // from now on only the cache has it
    EXPECT_EQ(TextureCache::shared().texture("pot.png"), first);
    // The file is gone by now, so the picture can only come from the cache; its texture is the
    // same object, and its rect spans the whole 3 x 2 image.
    auto picture = Pictures::shared().find("pot.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->texture.get(), first);
    EXPECT_EQ(picture->rect, (Rect{0, 0, 3, 2}));

    LogCapture logs;
    EXPECT_EQ(TextureCache::shared().texture("../pot.png"), nullptr) << "only plain names";
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(RenderPngFiles, CacheCountsThePixelMemoryOfWhatItHolds) {
    ASSERT_TRUE(writePng((dir_ / "small.png").string(), checker()));
    ASSERT_TRUE(writePng((dir_ / "big.png").string(), solidImage(4, 4, {1, 2, 3, 255})));
    AssetRootScope root(dir_.string());
    // The cache is shared by the whole process and may still hold textures from earlier tests, so
    // it is emptied before counting from zero.
    TextureCache::shared().clear();
    EXPECT_EQ(TextureCache::shared().bytes(), 0u);
    ASSERT_NE(TextureCache::shared().texture("small.png"), nullptr);
    ASSERT_NE(TextureCache::shared().texture("big.png"), nullptr);
    ASSERT_NE(TextureCache::shared().texture("small.png"), nullptr);
    // 6 and 16 pixels at 4 bytes each make 88 bytes, although small.png was asked for twice.
    // Removing it takes off 24 and leaves 64.
    EXPECT_EQ(TextureCache::shared().bytes(), (3u * 2u + 4u * 4u) * 4u) << "each file counted once";
    TextureCache::shared().remove("small.png");
    EXPECT_EQ(TextureCache::shared().bytes(), 4u * 4u * 4u);
    TextureCache::shared().clear();
    EXPECT_EQ(TextureCache::shared().bytes(), 0u);
}

TEST_F(RenderPngFiles, WriteIntoAnUnwritableFolderLeavesNoFile) {
    // Without write permission no file can be created in the folder, temporary ones included. Read
    // and execute stay for everyone, so the other user in the child process can still enter it.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes into read-only folders: as root the write is tried by a
    // child process that has given up root for an ordinary user.
    auto attempt = [this] {
        // The outcome is returned rather than checked here, because a failure recorded in the
        // forked child would never reach the parent; only the exit status does.
        LogCapture logs;
        const bool written = writePng((dir_ / "photo.png").string(), checker());
        return !written && logs.lines.size() == 1 && logs.lines[0].find("photo.png") != std::string::npos;
    };
    if (::geteuid() == 0) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group. If either call fails the child exits with 1, so an attempt still made as
            // root cannot pass.
            const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(dropped && attempt() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child killed by a signal fails as well, since it has not exited normally.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail with one line naming the file";
    } else {
        EXPECT_TRUE(attempt()) << "the write did not fail with one line naming the file";
    }
    // Write permission comes back before the checks, so that a file left behind by a failed test
    // can still be deleted with the folder.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_TRUE(filesIn(dir_).empty());
}

TEST_F(RenderPngFiles, WriteUnderAFileThatIsNoFolderFails) {
    // An ordinary file in the middle of the path stops the write for root too, so no change of
    // user is needed here.
    writeBytes("file", "x");
    LogCapture logs;
    EXPECT_FALSE(writePng((dir_ / "file" / "photo.png").string(), checker()));
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"file"});
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(RenderPngFiles, FailedRenameRemovesTheWrittenTemporaryFile) {
    // The picture is encoded, but a folder sits where the file should go.
    fs::create_directory(dir_ / "photo.png");
    LogCapture logs;
    EXPECT_FALSE(writePng((dir_ / "photo.png").string(), checker()));
    // Listing the parent would show a temporary file left beside the target; the next check would
    // show one put inside the folder of that name.
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"photo.png"});
    EXPECT_TRUE(fs::is_empty(dir_ / "photo.png"));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("photo.png"), std::string::npos) << logs.lines[0];
}

TEST_F(RenderPngFiles, FailedWriteKeepsTheEarlierFile) {
    const std::string path = (dir_ / "photo.png").string();
    ASSERT_TRUE(writePng(path, checker()));
    LogCapture logs;
    EXPECT_FALSE(writePng(path, Image{})); // nothing to write
    auto read = readPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rgba, checker().rgba);
}

} // namespace
} // namespace engine::test
