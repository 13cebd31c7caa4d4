// Where the program finds its asset root when started without --assets:
// beside itself (the build), then in the data folder of an install; and
// the one line that stops it when neither holds the game's files.

#include <gtest/gtest.h>

#include <fstream>

#include "assets/pictures/names.h"
#include "host/AssetSearch.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* what;
    std::vector<const char*> roots; // folders under the prefix that hold the game's files
    const char* named;              // --assets, under the prefix; "" for none
    const char* chosen;             // the root used, under the prefix
};

void PrintTo(const Layout& c, std::ostream* os) { *os << c.what; }

class AssetSearch : public ::testing::TestWithParam<Layout> {
protected:
    void makeRoot(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / assets::kSplashPicture) << "png";
    }
    support::TempFolder prefix;
};

TEST_P(AssetSearch, FindsTheFirstFolderThatHoldsTheGamesFiles) {
    const fs::path games = prefix.path() / "games";
    fs::create_directories(games / "assets"); // a folder, empty unless the case fills it
    for (const char* root : GetParam().roots) makeRoot(prefix.path() / root);
    HostOptions options;
    if (*GetParam().named) options.assets = (prefix.path() / GetParam().named).string();

    EXPECT_EQ(chooseAssetFolder(options, games), std::nullopt);
    EXPECT_EQ(fs::path(options.assets), prefix.path() / GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssetSearch,
    ::testing::Values(Layout{"BesideTheProgram", {"games/assets"}, "", "games/assets"},
                      Layout{"InstalledPastAnEmptyFolderBeside", {"share/games/witchparty"}, "", "share/games/witchparty"},
                      Layout{"BesideBeforeInstalled", {"games/assets", "share/games/witchparty"}, "", "games/assets"},
                      Layout{"NamedBeforeBoth", {"games/assets", "share/games/witchparty", "mine"}, "mine", "mine"}),
    [](const ::testing::TestParamInfo<Layout>& c) { return std::string(c.param.what); });

TEST_F(AssetSearch, WithNoneFoundSaysWhereItLookedAndHowToNameOne) {
    const fs::path games = prefix.path() / "games";
    fs::create_directories(games / "assets"); // a folder, but not the game's
    HostOptions options;
    const auto problem = chooseAssetFolder(options, games);
    const std::string p = prefix.path().string();
    EXPECT_EQ(problem, "no asset folder found (looked in \"" + p + "/games/assets\" and \"" + p +
                           "/share/games/witchparty\"); name one with --assets DIR");
    EXPECT_TRUE(options.assets.empty());
}

TEST_F(AssetSearch, ANamedFolderThatIsNotOneIsNotReplacedByAnother) {
    const fs::path games = prefix.path() / "games";
    makeRoot(games / "assets");
    HostOptions options;
    options.assets = (prefix.path() / "missing").string();
    EXPECT_EQ(chooseAssetFolder(options, games), "the asset folder \"" + options.assets + "\" does not exist");
}

} // namespace
} // namespace host::test
