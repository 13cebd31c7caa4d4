// The atlas index: what it says is read as it stands, and a faulty index is
// refused with the line and the fault.

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/AtlasIndex.h"
#include "tests/formats/FormatsFixture.h"

namespace engine::test {
namespace {

// Hands index texts straight to the decoder, so no file or picture is involved. One well-formed
// text is compared field by field; then each row of a table breaks one rule and must give no value
// and a message naming the fault. The blank line between the two pages is part of the test, as it
// must be skipped.
constexpr const char* kIndex =
    "witchparty-atlas 1\n"
    "page atlas-title-1.png 1024 512\n"
    "bg_start.png 0 0 1024 300\n"
    "star.png 1000 480 24 32\n"
    "\n"
    "page atlas-title-2.png 64 64\n"
    "dot.png 1 1 62 62\n";

TEST(AtlasIndex, ReadsPagesAndWherePicturesLie) {
    std::string problem;
    const auto index = decodeAtlasIndex(kIndex, problem);
    ASSERT_TRUE(index.has_value()) << problem;
    ASSERT_EQ(index->pages.size(), 2u);
    const AtlasPage& first = index->pages[0];
    EXPECT_EQ(first.file, "atlas-title-1.png");
    EXPECT_EQ(first.width, 1024);
    EXPECT_EQ(first.height, 512);
    ASSERT_EQ(first.frames.size(), 2u);
    const AtlasFrame& star = first.frames[1];
    EXPECT_EQ(star.picture, "star.png");
    // The picture ends exactly on both edges, 1000 + 24 = 1024 and 480 + 32 = 512, which still
    // counts as inside.
    EXPECT_EQ((std::array{star.x, star.y, star.width, star.height}), (std::array{1000, 480, 24, 32}));
    EXPECT_EQ(index->pages[1].frames.at(0).picture, "dot.png");
}

// One faulty text and a part of the message it must bring; what becomes the test's name through
// CaseName.
struct BadIndex {
    const char* what;
    const char* text;
    const char* problem;
};

class AtlasIndexRefused : public ::testing::TestWithParam<BadIndex> {};

TEST_P(AtlasIndexRefused, NamesTheLineAndTheFault) {
    std::string problem;
    // The result must be empty as a whole: pages read before the fault are not handed out.
    EXPECT_FALSE(decodeAtlasIndex(GetParam().text, problem).has_value());
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AtlasIndexRefused,
    ::testing::Values(
        BadIndex{"empty", "", "empty"},
        BadIndex{"another header", "witchparty-atlas 2\n", "line 1: not an atlas index"},
        BadIndex{"picture before a page", "witchparty-atlas 1\na.png 0 0 1 1\n", "line 2: a picture before"},
        BadIndex{"page without size", "witchparty-atlas 1\npage p.png 64\n", "line 2: expected \"page"},
        BadIndex{"page too large", "witchparty-atlas 1\npage p.png 16384 64\n", "line 2: a page of 16384x64"},
        BadIndex{"page of no pixels", "witchparty-atlas 1\npage p.png 0 64\n", "line 2: a page of 0x64"},
        BadIndex{"page with a folder", "witchparty-atlas 1\npage ../p.png 64 64\n", "not a plain file name"},
        BadIndex{"page twice", "witchparty-atlas 1\npage p.png 64 64\npage p.png 64 64\n", "line 3: the page"},
        BadIndex{"picture past the right edge", "witchparty-atlas 1\npage p.png 64 64\na.png 60 0 5 5\n",
                 "line 3: \"a.png\" does not lie inside its page"},
        BadIndex{"picture past the bottom", "witchparty-atlas 1\npage p.png 64 64\na.png 0 60 5 5\n", "inside"},
        BadIndex{"picture at a negative place", "witchparty-atlas 1\npage p.png 64 64\na.png -1 0 5 5\n", "inside"},
        BadIndex{"picture of no pixels", "witchparty-atlas 1\npage p.png 64 64\na.png 0 0 0 5\n", "inside"},
        BadIndex{"huge numbers", "witchparty-atlas 1\npage p.png 64 64\na.png 2147483647 0 2147483647 5\n",
                 "inside"},
        BadIndex{"not a number", "witchparty-atlas 1\npage p.png 64 64\na.png 0 0 5 five\n", "line 3: expected"},
        BadIndex{"picture twice", "witchparty-atlas 1\npage p.png 64 64\na.png 0 0 5 5\na.png 8 0 5 5\n",
                 "line 4: the picture \"a.png\" comes twice"},
        BadIndex{"control bytes in a name", "witchparty-atlas 1\npage p.png 64 64\na\x01.png 0 0 5 5\n",
                 "\"a\\x01.png\" is not a plain file name"}),
    CaseName{});

} // namespace
} // namespace engine::test
