// The desktop's host methods: the quit question, where photos go, and the
// mail composer and viewer started with the photo's path as one argument,
// telling the player when they are missing or give up; the mail composer
// only past the grown-up gate.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "host/DesktopHostActions.h"
#include "host/PhotoFolder.h"
#include "host/Spawn.h"
#include "tests/support/TempFolder.h"

namespace host::test {
namespace {

// Drives the host actions as the game would and records what the player is told and asked. The
// dialogs are replaced by callbacks that fill the fixture's lists, and the mail and viewer
// programs by small shell scripts in a temporary folder that PATH points to. A photo exists once
// takePhoto has asked for a path and written a file there; the sending and sharing tests build on
// that. Started programs end on their own time, so waitForChildren must run before their arguments
// or failures are checked.
class DesktopHostActionsTest : public ::testing::Test {
protected:
    // PATH must be changed before any action starts a program. The fake scripts still run with it,
    // because they name /bin/sh by its full path.
    void SetUp() override {
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        std::filesystem::create_directory(bin());
        // Only the fake desktop programs of the test are found.
        setenv("PATH", bin().c_str(), 1);
        // The callbacks hold `this` and the last two fields point at members, so the actions must
        // not be used after the fixture is gone.
        actions = desktopHostActions({.tell = [this](const std::string& text) { told.push_back(text); },
                                      .ask = [this](const std::string& text) {
                                          asked.push_back(text);
                                          return answer;
                                      },
                                      .quit = [this] { quitAsked = true; },
                                      .askGrownUp = [this] {
                                          ++gatesAsked;
                                          return grownUp;
                                      },
                                      .children = &children,
                                      .photos = &photos});
    }
    // The environment belongs to the whole process, so later tests would otherwise search a
    // deleted folder.
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

    std::filesystem::path bin() const { return temp.path() / "bin"; }

    // A stand-in for a desktop program: writes its arguments, one a line,
    // next to itself, and exits with `status`.
    void fakeProgram(const std::string& name, int status) {
        const auto file = bin() / name;
        // The shell's $0 is the script's own path, so xdg-open leaves its arguments in
        // xdg-open.args beside it. "$@" keeps an argument with spaces on one line, which lets a
        // test see whether the path arrived whole.
        std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " << status << "\n";
        // A new file has no execute permission, and without it the program could not be started.
        chmod(file.c_str(), 0755);
    }
    // Gives an empty list when the file is missing, which the tests read as "was never started".
    std::vector<std::string> argumentsOf(const std::string& name) const {
        std::ifstream in(bin() / (name + ".args"));
        std::vector<std::string> args;
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }
    // getSDPictures just names the place; writing the file is the caller's part, as the game does
    // with its screenshot.
    std::string takePhoto() {
        const std::string path = actions.getSDPictures();
        std::ofstream(path) << "png";
        return path;
    }
    // Polls until no child is left, but gives up after 1000 rounds of 2 ms, about two seconds, so
    // that a hanging program fails a check instead of blocking the run.
    void waitForChildren() {
        for (int i = 0; i < 1000 && !children.empty(); ++i) {
            children.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared first because photos takes its path from it; it is also destroyed last, after
    // everything that uses the folder.
    support::TempFolder temp;
    std::string oldPath;
    ChildWatch children;
    PhotoFolder photos{temp.path() / "Pictures" / kPhotoSubfolder};
    HostActions actions;
    std::vector<std::string> told, asked;
    bool answer = false;
    bool quitAsked = false;
    bool grownUp = true; // how the grown-up gate is answered
    int gatesAsked = 0;
};

// The answer starts as no, so the first question must leave the game running and the second,
// answered yes, must end it.
TEST_F(DesktopHostActionsTest, TheBackKeyAsksAndQuitsOnlyOnYes) {
    actions.showMessage();
    EXPECT_FALSE(quitAsked);
    answer = true;
    actions.showMessage();
    EXPECT_TRUE(quitAsked);
    EXPECT_EQ(asked, (std::vector<std::string>{"Quit Witch Party?", "Quit Witch Party?"}));
}

TEST_F(DesktopHostActionsTest, SavingTellsWhereThePhotoIsOrThatItIsNot) {
    // No path has been handed out yet, so there is no photo to report.
    actions.savePrintScreen();
    const std::string path = takePhoto();
    actions.savePrintScreen();
    EXPECT_EQ(told, (std::vector<std::string>{"The photo could not be saved.", "Your photo is saved here:\n" + path}));
    EXPECT_EQ(std::filesystem::path(path).parent_path(), temp.path() / "Pictures" / kPhotoSubfolder);
}

// Both programs exit with 0, so the player hears nothing.
TEST_F(DesktopHostActionsTest, MailAndViewerGetThePhotoAsOneArgument) {
    fakeProgram("xdg-email", 0);
    fakeProgram("xdg-open", 0);
    const std::string path = takePhoto(); // in "Witch Party": a space no shell may split
    actions.sendEmailPrintScreen();
    actions.sharePrintScreen();
    waitForChildren();
    EXPECT_EQ(argumentsOf("xdg-email"), (std::vector<std::string>{"--subject", "My Witch Party photo", "--attach", path}));
    EXPECT_EQ(argumentsOf("xdg-open"), (std::vector<std::string>{path}));
    EXPECT_TRUE(told.empty());
}

TEST_F(DesktopHostActionsTest, AMissingOrFailingMailProgramIsToldGracefully) {
    const std::string path = takePhoto();
    const std::string message = "No e-mail program could be opened.\nYour photo is saved here:\n" + path;
    // With no program to start, the failure is known at once and the message is there without
    // waiting.
    actions.sendEmailPrintScreen(); // no xdg-email at all
    EXPECT_EQ(told, (std::vector<std::string>{message}));
    fakeProgram("xdg-email", 3); // there, but finds no mail program
    actions.sendEmailPrintScreen();
    // This failure shows in the exit status, which can be read once the child has ended; polling
    // is what brings the second message.
    waitForChildren();
    EXPECT_EQ(told, (std::vector<std::string>{message, message}));
}

// A missing photo is noticed before the gate and before any program starts, so each of the two
// actions gives the same message.
TEST_F(DesktopHostActionsTest, NothingIsOpenedBeforeThePhotoIsWritten) {
    fakeProgram("xdg-open", 0);
    fakeProgram("xdg-email", 0);
    actions.sharePrintScreen();
    actions.sendEmailPrintScreen();
    waitForChildren();
    EXPECT_EQ(told, (std::vector<std::string>(2, "The photo could not be saved.")));
    EXPECT_TRUE(argumentsOf("xdg-open").empty());
    EXPECT_TRUE(argumentsOf("xdg-email").empty());
    EXPECT_EQ(gatesAsked, 0) << "no grown-up is asked about a photo that is not there";
}

TEST_F(DesktopHostActionsTest, TheMailProgramOpensOnlyOnceAGrownUpPassedTheGate) {
    fakeProgram("xdg-email", 0);
    const std::string path = takePhoto();
    grownUp = false;
    // A refusal is the player's own choice, so it brings no message.
    actions.sendEmailPrintScreen();
    waitForChildren();
    EXPECT_EQ(gatesAsked, 1);
    EXPECT_TRUE(argumentsOf("xdg-email").empty()) << "refused: no mail program";
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "the photo stays saved";
    EXPECT_TRUE(told.empty());

    grownUp = true;
    actions.sendEmailPrintScreen();
    waitForChildren();
    // The earlier refusal is not remembered and neither is a pass assumed: the gate is asked again
    // for the second mail.
    EXPECT_EQ(gatesAsked, 2);
    EXPECT_EQ(argumentsOf("xdg-email").back(), path);
}

} // namespace
} // namespace host::test
