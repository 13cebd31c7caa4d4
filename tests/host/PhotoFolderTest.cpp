// Where photos go: the user's pictures folder by the desktop's rules, and a
// new file name for every photo.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "host/PhotoFolder.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

// One row of the table: xdgUserDir is the answer handed in as the first argument, nullopt when
// there is none, and env stands for the whole environment.
struct FolderCase {
    const char* name;
    std::optional<std::string> xdgUserDir;
    std::map<std::string, std::string> env;
    std::string expected;
};

// GoogleTest calls this to print the parameter when a row fails, so the failure shows the row's
// name instead of raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class UserPicturesFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserPicturesFolder, FollowsTheDesktopsRules) {
    const auto& c = GetParam();
    // A name missing from the row's map reads as unset, so the variables of the machine running
    // the test cannot change the result.
    const auto env = [&](const char* name) -> std::optional<std::string> {
        const auto it = c.env.find(name);
        return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(userPicturesFolder(c.xdgUserDir, env), std::filesystem::path(c.expected));
}

// The rows walk down the order of choice. An answer equal to HOME counts as no answer and falls
// through to /home/ann/Pictures, and with neither HOME nor any other source the result is an empty
// path.
INSTANTIATE_TEST_SUITE_P(
    Table, UserPicturesFolder,
    ::testing::Values(
        FolderCase{"xdgUserDirFirst", "/home/ann/Bilder", {{"HOME", "/home/ann"}, {"XDG_PICTURES_DIR", "/x"}},
                   "/home/ann/Bilder"},
        FolderCase{"xdgUserDirAnsweringHomeMeansUnset", "/home/ann", {{"HOME", "/home/ann"}}, "/home/ann/Pictures"},
        FolderCase{"environmentNext", std::nullopt, {{"HOME", "/home/ann"}, {"XDG_PICTURES_DIR", "/pics"}}, "/pics"},
        FolderCase{"homePicturesLast", std::nullopt, {{"HOME", "/home/ann"}}, "/home/ann/Pictures"},
        FolderCase{"noHomeNoFolder", std::nullopt, {}, ""}));

TEST(UniquePhotoPath, NamesByTimeAndCountsUpWhileTaken) {
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 with day 23 give 20261223. Single
    // digits are padded: 9, 5 and 7 become 090507.
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 23;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    const std::filesystem::path first = "/p/witchparty-20261223-090507.png";
    EXPECT_EQ(uniquePhotoPath("/p", when, [](const auto&) { return false; }), first);
    const std::filesystem::path second = "/p/witchparty-20261223-090507-2.png";
    const std::filesystem::path third = "/p/witchparty-20261223-090507-3.png";
    // The predicate answers whether a name is taken. The plain name and -2 are, so the count stops
    // at -3; there is no -1.
    EXPECT_EQ(uniquePhotoPath("/p", when, [&](const auto& p) { return p == first || p == second; }), third);
}

TEST(PhotoFolder, MakesTheFolderAndNeverHandsOutAPathTwice) {
    support::TempFolder temp;
    PhotoFolder photos(temp.path() / "Pictures" / kPhotoSubfolder);
    // Only a name is taken here and no file is written to it, while the next call's path does get
    // a file. The calls usually fall within one second, so the time alone would not keep the names
    // apart.
    const std::string a = photos.nextPath();
    std::ofstream(photos.nextPath()) << "png"; // written, as the render texture would
    const std::string c = photos.nextPath();
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "Pictures" / kPhotoSubfolder));
    EXPECT_NE(a, c);
    EXPECT_EQ(photos.lastPath(), c);
    EXPECT_EQ(std::filesystem::path(a).parent_path(), photos.folder());
}

TEST(PhotoFolder, AFolderThatCannotBeMadeGivesAnEmptyPath) {
    support::TempFolder temp;
    // A regular file stands where a parent folder is needed, so making file/sub fails whatever
    // rights the test runs with.
    std::ofstream(temp.path() / "file") << "x";
    PhotoFolder photos(temp.path() / "file" / "sub");
    EXPECT_EQ(photos.nextPath(), "");
}

} // namespace
} // namespace host::test
