// The PNG decoder's working memory: large blocks are kept and handed out
// again, within a bound; small ones are not kept.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/DecodeMemory.h"

namespace engine::test {
namespace {

using namespace decodememory;

constexpr std::size_t kMegabyte = 1024 * 1024;

TEST(DecodeMemory, AFreedLargeBlockServesTheNextRequestItFitsAndASmallOneIsNotKept) {
    const std::size_t before = keptBytes();
    void* large = allocate(4 * kMegabyte);
    ASSERT_NE(large, nullptr);
    std::memset(large, 7, 4 * kMegabyte);
    release(large);
    EXPECT_EQ(keptBytes(), before + 4 * kMegabyte);
    EXPECT_EQ(allocate(3 * kMegabyte), large) << "the kept block is reused";
    EXPECT_EQ(keptBytes(), before);
    // A much smaller request does not tie up a large kept block.
    release(large);
    void* stream = allocate(300 * 1024);
    EXPECT_NE(stream, large);
    void* small = allocate(1000);
    release(small);
    EXPECT_EQ(keptBytes(), before + 4 * kMegabyte) << "small blocks go back to malloc";
    release(stream);
}

TEST(DecodeMemory, GrowingKeepsTheContentsAndWhatIsKeptStaysWithinItsBound) {
    auto* block = static_cast<unsigned char*>(allocate(300 * 1024));
    for (std::size_t i = 0; i < 300 * 1024; ++i) block[i] = static_cast<unsigned char>(i * 31);
    block = static_cast<unsigned char*>(reallocate(block, 5 * kMegabyte));
    ASSERT_NE(block, nullptr);
    bool same = true;
    for (std::size_t i = 0; i < 300 * 1024; ++i) same = same && block[i] == static_cast<unsigned char>(i * 31);
    EXPECT_TRUE(same);
    release(block);

    std::vector<void*> pages;
    for (int i = 0; i < 4; ++i) pages.push_back(allocate(16 * kMegabyte));
    for (void* page : pages) release(page);
    EXPECT_LE(keptBytes(), kKeptAtMost);
    EXPECT_GE(keptBytes(), 16 * kMegabyte) << "the newest page's block is kept";
}

} // namespace
} // namespace engine::test
