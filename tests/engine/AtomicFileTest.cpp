// Whole-file writes: the new file, or the old one untouched, never a part.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

// Reads the file in one go. A file that cannot be opened gives an empty string, just as an empty
// file does.
std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNothingElse) {
    support::TempFolder temp;
    const auto file = temp.path() / "dump.json";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the file is replaced.
    std::ofstream(file) << "old";
    EXPECT_EQ(writeFileAtomically(file.string(), "{\"new\":1}\n"), std::nullopt);
    EXPECT_EQ(contents(file), "{\"new\":1}\n");
    // Counts the folder's entries: a temporary file left beside dump.json would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST(AtomicFile, AFailedReplaceLeavesNoTemporaryFile) {
    support::TempFolder temp;
    const auto target = temp.path() / "a.json";
    std::filesystem::create_directory(target); // a folder cannot be replaced by a file
    const auto error = writeFileAtomically(target.string(), "x");
    // Stops the test here if there is no error, because the next line reads the message out of the
    // optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("a.json"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST(AtomicFile, AMissingFolderGivesAMessage) {
    support::TempFolder temp;
    const auto error = writeFileAtomically((temp.path() / "none" / "a.json").string(), "x");
    ASSERT_TRUE(error.has_value());
    // The message must name the path that was asked for, folder included, so that a reader can
    // tell which write failed.
    EXPECT_NE(error->find("none/a.json"), std::string::npos);
}

} // namespace
} // namespace engine::test
