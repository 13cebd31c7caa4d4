// The whole program, headless: a script taps, waits, dumps and takes a shot
// of the test scene, and the shot is a real PNG showing it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/graphics/Image.h"
#include "host/Spawn.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(RenderHeadlessRun, AScriptedRunAnswersEveryLineAndWritesAScreenshot) {
    support::TempFolder temp;
    const std::string shot = (temp.path() / "shot.png").string();
    const auto script = temp.path() / "run.txt";
    std::ofstream(script) << "seed 3\ntap 700 500\nwait 0.5\ndump -\nsounds -\ncalls -\nkey back\ncalls -\nshot "
                          << shot << "\nquit\n";

    const auto output = programOutput({WP_HOST_PROGRAM, "--headless", "--script", script.string(), "--pictures",
                                       temp.path().string()});
    ASSERT_TRUE(output.has_value()) << "the run failed";
    const auto reply = lines(*output);
    ASSERT_EQ(reply.size(), 14u) << *output;
    for (const std::size_t i : {0, 1, 2, 4, 6, 8, 9, 11, 12, 13}) EXPECT_EQ(reply[i], "ok") << "line " << i;
    EXPECT_NE(reply[3].find("\"picture\":\"maozi_start.png\""), std::string::npos);
    EXPECT_NE(reply[5].find("{\"call\":\"playEffect\",\"file\":\"buttonup.mp3\""), std::string::npos);
    EXPECT_EQ(reply[7], "[]");
    EXPECT_EQ(reply[10], "[\"showMessage\"]"); // recorded, never shown

    const auto image = engine::readPng(shot);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1024);
    ASSERT_EQ(image->height, 768);
    const std::uint8_t* sky = image->pixel(10, 10);
    EXPECT_EQ((std::vector<int>{sky[0], sky[1], sky[2], sky[3]}), (std::vector<int>{40, 44, 92, 255}));
    // The hat glided to the tap: the middle of its picture is there (y counted
    // from the top in the image), whatever the hat's turn and pulse.
    const auto picture = engine::readPng(
        (std::filesystem::path(WP_HOST_PROGRAM).parent_path() / "assets" / "maozi_start.png").string());
    ASSERT_TRUE(picture.has_value());
    const std::uint8_t* middle = picture->pixel(picture->width / 2, picture->height / 2);
    const std::uint8_t* hat = image->pixel(700, 768 - 500);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(hat[c], middle[c], 6) << "channel " << c;
}

TEST(RenderHeadlessRun, AScriptThatCannotBeReadEndsTheRun) {
    EXPECT_FALSE(programOutput({WP_HOST_PROGRAM, "--headless", "--script", "/no/such/script.txt"}).has_value());
}

} // namespace
} // namespace host::test
