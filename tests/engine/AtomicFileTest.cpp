// Whole-file writes: the new file, or the old one untouched, never a part.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

// A missing or empty file gives an empty string, so compare with known text to prove that a file
// exists.
std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNothingElse) {
    support::TempFolder temp;
    const auto file = temp.path() / "dump.json";
    std::ofstream(file) << "old";
    // nullopt means success; a failure returns the message to show.
    EXPECT_EQ(writeFileAtomically(file.string(), "{\"new\":1}\n"), std::nullopt);
    EXPECT_EQ(contents(file), "{\"new\":1}\n");
    // A default-constructed iterator is the end, so this counts the folder's entries. A forgotten
    // temporary file would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST(AtomicFile, AFailedReplaceLeavesNoTemporaryFile) {
    support::TempFolder temp;
    const auto target = temp.path() / "a.json";
    std::filesystem::create_directory(target); // a folder cannot be replaced by a file
    const auto error = writeFileAtomically(target.string(), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("a.json"), std::string::npos);
    // Only the folder that was in the way may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST(AtomicFile, AMissingFolderGivesAMessage) {
    support::TempFolder temp;
    const auto error = writeFileAtomically((temp.path() / "none" / "a.json").string(), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("none/a.json"), std::string::npos);
}

// symlink_status does not follow links, so this is true only if the path itself is a FIFO, not a
// link to one or a regular file put in its place.
bool isFifo(const std::filesystem::path& p) { return std::filesystem::is_fifo(std::filesystem::symlink_status(p)); }

TEST(AtomicFile, AFifoIsWrittenIntoAndStaysAFifo) {
    support::TempFolder temp;
    const auto fifo = temp.path() / "reports";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    // Needs its own thread, because opening a FIFO for reading blocks until a writer opens it.
    std::thread reader([&] {
        std::ifstream in(fifo);
        std::stringstream s;
        s << in.rdbuf();
        read = s.str();
    });
    // The reader opens in its own time; until then nothing reads the FIFO.
    std::optional<std::string> error;
    // At most 500 tries with 2 ms between them, so about a second for the reader to start.
    // "Nothing reads" is the one error allowed meanwhile; any other fails the test.
    for (int tries = 0; tries < 500; ++tries) {
        error = writeFileAtomically(fifo.string(), "{\"n\":1}\n");
        if (!error) break;
        ASSERT_NE(error->find("nothing reads from the FIFO"), std::string::npos) << *error;
        usleep(2000);
    }
    // The reader ends when the writer has closed the FIFO. `read` belongs to that thread until the
    // join, so it must not be looked at earlier.
    reader.join();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(read, "{\"n\":1}\n");
    EXPECT_TRUE(isFifo(fifo));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST(AtomicFile, AFifoNobodyReadsIsRefusedAtOnce) {
    support::TempFolder temp;
    const auto fifo = temp.path() / "reports";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // An ordinary blocking open for writing would wait here for a reader and hang the test; the
    // call has to return with an error instead.
    const auto error = writeFileAtomically(fifo.string(), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "cannot write \"" + fifo.string() + "\": nothing reads from the FIFO");
    EXPECT_TRUE(isFifo(fifo));
}

// Device nodes made for the test in its own folder (never one of the
// machine's), where the system lets the test make them.
class DeviceNode : public ::testing::Test {
protected:
    // Returns an empty path when the node cannot be made, which is usual without root rights.
    // Callers must check for that and skip.
    std::filesystem::path make(const char* name, mode_t type, unsigned major, unsigned minor) {
        const auto node = temp.path() / name;
        if (mknod(node.c_str(), type | 0600, makedev(major, minor)) != 0) return {};
        return node;
    }
    support::TempFolder temp;
};

TEST_F(DeviceNode, TheFullDeviceAnswersNoSpaceAndStaysADevice) {
    // On Linux, character device 1:7 is /dev/full, where every write fails with "no space left".
    const auto full = make("full", S_IFCHR, 1, 7);
    if (full.empty()) GTEST_SKIP() << "no device nodes can be made here";
    const auto error = writeFileAtomically(full.string(), "{\"scene\":1}\n");
    // Making a node may be allowed while opening it is not, for example on a file system mounted
    // with nodev. That says nothing about the writer, so the test is skipped.
    if (error && error->find("Permission denied") != std::string::npos) GTEST_SKIP() << "devices cannot be opened here";
    EXPECT_EQ(error, "cannot write \"" + full.string() + "\": No space left on device");
    EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(full)));
}

TEST_F(DeviceNode, TheNullDeviceTakesTheReportAndALinkToItStaysALink) {
    // Character device 1:3 is /dev/null on Linux, which accepts and discards whatever is written.
    const auto null = make("null", S_IFCHR, 1, 3);
    if (null.empty()) GTEST_SKIP() << "no device nodes can be made here";
    const auto link = temp.path() / "out.json";
    std::filesystem::create_symlink(null, link);
    const auto error = writeFileAtomically(link.string(), "{}\n");
    if (error && error->find("Permission denied") != std::string::npos) GTEST_SKIP() << "devices cannot be opened here";
    EXPECT_EQ(error, std::nullopt);
    // Both the link and the node must survive: renaming a temporary file over either would leave a
    // regular file there.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(null)));
}

TEST_F(DeviceNode, ABlockDeviceIsRefusedUntouched) {
    const auto disk = make("disk", S_IFBLK, 7, 200); // a loop device number; never opened
    if (disk.empty()) GTEST_SKIP() << "no device nodes can be made here";
    // The whole message is compared, so an error from trying to open the device would not pass as
    // the refusal.
    EXPECT_EQ(writeFileAtomically(disk.string(), "x"), "cannot write \"" + disk.string() + "\": it is a block device");
    EXPECT_TRUE(std::filesystem::is_block_file(std::filesystem::symlink_status(disk)));
}

TEST(AtomicFile, ALinkToAFileReplacesTheFileAndKeepsTheLink) {
    support::TempFolder temp;
    const auto file = temp.path() / "real.json";
    const auto link = temp.path() / "link.json";
    std::ofstream(file) << "old";
    std::filesystem::create_symlink(file, link);
    // The link has to be resolved first and its target replaced. A rename onto the link's own path
    // would leave "real.json" old and turn the link into a file.
    EXPECT_EQ(writeFileAtomically(link.string(), "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(contents(file), "new");
    // From here on the link points to nothing; writing through it must fail rather than create the
    // target or replace the link.
    std::filesystem::remove(file);
    const auto dangling = writeFileAtomically(link.string(), "x");
    ASSERT_TRUE(dangling.has_value());
    EXPECT_NE(dangling->find("a link to nothing"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(AtomicFile, AFullDiskIsAnErrorAndTheOldFileStays) {
    support::TempFolder temp;
    const auto disk = temp.path() / "disk";
    std::filesystem::create_directory(disk);
    // A tiny file system of its own makes "disk full" repeatable without filling the real one.
    // Mounting needs privileges, hence the skip.
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no tmpfs can be mounted here";
    const auto file = disk / "dump.json";
    std::ofstream(file) << "old";
    // 256 KB is four times what the 64 KB mount can hold, so the write runs out of space partway
    // through.
    const auto error = writeFileAtomically(file.string(), std::string(256 * 1024, 'x'));
    EXPECT_EQ(error, "cannot write \"" + file.string() + "\": No space left on device");
    EXPECT_EQ(contents(file), "old");
    // The partly written temporary file must be gone too, or it would go on using up the full
    // disk.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1);
    // Has to happen before `temp` is destroyed at the end of the test, because a folder cannot be
    // removed while something is mounted on it.
    umount(disk.c_str());
}

} // namespace
} // namespace engine::test
