// Files the fuzzers made that every loader must refuse: each loads as none
// with exactly one log line, naming the file, in plain printable text.

#include <algorithm>
#include <filesystem>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/formats/FormatsFixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Each file in the refused folder becomes one run of a single test, which picks the loader by
// extension, hands it the bytes and then reads the log lines kept under that loader's tag. The
// names are gathered when the suite is registered, before any test runs, and sorted because a
// directory is walked in no set order.
std::vector<std::string> refusedFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(WP_FORMATS_SOURCE_DIR) / "refused")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RefusedFile : public test::FormatsTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The armature manager is shared, so it is emptied after each case, before the base teardown,
    // to keep one file's data from reaching the next.
    void TearDown() override {
        ArmatureDataManager::shared().clear();
        FormatsTest::TearDown();
    }
};

TEST_P(RefusedFile, LoadsAsNoneWithOneClearLine) {
    const std::string& name = GetParam();
    const std::string bytes = test::sourceBytes("refused/" + name);
    std::string tag;
    if (name.ends_with(".csb")) {
        tag = "layout";
        EXPECT_EQ(loadLayout(bytes, name), nullptr);
    } else if (name.ends_with(".ExportJson")) {
        tag = "armature";
        EXPECT_FALSE(ArmatureDataManager::shared().addArmatureText(bytes, name));
    } else {
        // Every name with neither of the two endings above lands here, so another kind of file
        // needs its own branch.
        tag = "particles";
        EXPECT_EQ(ParticleSystem::createWithText(bytes, name), nullptr);
    }
    const auto lines = linesOf(tag);
    // Stops the test when the count is off, since the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(name + ": "), std::string::npos) << lines[0];
    EXPECT_TRUE(std::all_of(lines[0].begin(), lines[0].end(), [](char c) { return c >= 0x20 && c < 0x7F; })) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(FuzzCorpus, RefusedFile, ::testing::ValuesIn(refusedFiles()), test::CaseName());

} // namespace
