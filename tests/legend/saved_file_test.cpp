/*
 * Checks SaveFileAtomically against a real file system, with a fresh folder for each test. A save
 * that works returns no error; a refused one gives a message whose English text names the path and
 * the system's reason. Tests then look at the folder itself: the bytes, the permissions, the kind
 * of entry and the number of entries, which exposes a forgotten temporary file. Cases that need
 * lesser rights or a process limit run in a forked child, which reports to the parent through its
 * exit status alone.
 */
#include "files/saved_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <thread>

#include "legend_test_support.h"

namespace legend {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::EnglishOf;

class SavedFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  ("tobrimeer-save-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed earlier run with the same process id may have left files, which would upset the
        // FileCount checks.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Entries cannot be removed from a folder without write permission, so the owner's rights
        // come back first.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    // Counts direct entries of any kind, so a link, a pipe or a subfolder counts as one and the
    // contents of a subfolder do not.
    size_t FileCount() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(SavedFile, WritesExactlyTheBytesAndReplacesTheWholeOldFile)
{
    const std::string legend = "<svg>\r\n   <text>Légende m²</text>\r\n</svg>";
    ASSERT_EQ(SaveFileAtomically(PathOf("new.svg"), legend), std::nullopt);
    EXPECT_EQ(ReadFile(PathOf("new.svg")), legend);

    // The old file is far longer than the new text, so an overwrite without truncation would leave
    // a tail of x.
    Write("old.svg", std::string(10000, 'x'));
    ASSERT_EQ(SaveFileAtomically(PathOf("old.svg"), "short"), std::nullopt);
    EXPECT_EQ(ReadFile(PathOf("old.svg")), "short");

    ASSERT_EQ(SaveFileAtomically(PathOf("legend"), ""), std::nullopt);
    EXPECT_TRUE(fs::exists(PathOf("legend")));
    EXPECT_EQ(fs::file_size(PathOf("legend")), 0u);
    EXPECT_EQ(FileCount(), 3u);  // no temporary file left
}

TEST_F(SavedFile, KeepsThePermissionsOfTheReplacedFile)
{
    Write("shared.svg", "old");
    // 0640 differs from both the 0600 of a mkstemp file and the 0644 a new file gets under the
    // common umask 022, so neither can pass by chance.
    fs::permissions(PathOf("shared.svg"), fs::perms(0640));
    ASSERT_EQ(SaveFileAtomically(PathOf("shared.svg"), "new"), std::nullopt);
    EXPECT_EQ(fs::status(PathOf("shared.svg")).permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(SavedFile, ReplacesTheFileALinkPointsToAndKeepsTheLink)
{
    Write("real.svg", "old");
    fs::create_symlink(PathOf("real.svg"), PathOf("link.svg"));
    ASSERT_EQ(SaveFileAtomically(PathOf("link.svg"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(PathOf("link.svg")));
    EXPECT_EQ(ReadFile(PathOf("real.svg")), "new");
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(SavedFile, WritesIntoAPipeInsteadOfReplacingIt)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no second thread to read a pipe";
#endif
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing blocks until a reader opens it, so the reader must already have
    // its own thread when the save starts.
    std::thread reader([&] { received = ReadFile(pipe); });
    EXPECT_EQ(SaveFileAtomically(pipe, "through the pipe"), std::nullopt);
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(SavedFile, FailsWithPathAndReasonAndLeavesNothingBehind)
{
    const std::string missing = PathOf("no-such-folder/legend.svg");
    EXPECT_EQ(EnglishOf(SaveFileAtomically(missing, "x")),
              "Cannot create file \"" + missing + "\". No such file or directory");

    fs::create_directory(PathOf("folder.svg"));
    EXPECT_EQ(EnglishOf(SaveFileAtomically(PathOf("folder.svg"), "x")),
              "Cannot create file \"" + PathOf("folder.svg") + "\". Is a directory");
    EXPECT_EQ(FileCount(), 1u);
}

// Runs the checks in a child process as an ordinary user: the superuser may
// write read-only files and folders.
template <typename Checks>
bool PassesAsOrdinaryUser(const fs::path& folder, Checks checks)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // Ownership changes while the process is still superuser, and the group is dropped
            // before the user: after setuid it would have no right to do either.
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (::chown(entry.path().c_str(), kNobody, kNobody) != 0)
                    std::_Exit(2);
            if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                std::_Exit(2);
        }
        // _Exit skips destructors and exit handlers, so the child neither removes the parent's
        // folder nor reports test results of its own.
        std::_Exit(checks() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SavedFile, LeavesAReadOnlyFileOrFolderUntouched)
{
    Write("locked.svg", "old");
    const std::string locked = PathOf("locked.svg");
    EXPECT_TRUE(PassesAsOrdinaryUser(folder_, [&] {
        fs::permissions(locked, fs::perms::owner_read);
        const bool fileRefused = EnglishOf(SaveFileAtomically(locked, "new")) ==
                                 "Cannot create file \"" + locked + "\". Permission denied";
        // With the file writable again, the second refusal can come only from the folder, where no
        // entry can now be created.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        const bool folderRefused = EnglishOf(SaveFileAtomically(locked, "new")) ==
                                   "Cannot create file \"" + locked + "\". Permission denied";
        fs::permissions(folder_, fs::perms::owner_all);
        return fileRefused && folderRefused;
    }));
    EXPECT_EQ(ReadFile(locked), "old");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(SavedFile, KeepsTheOldFileWhenWritingStopsPartWay)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no child processes";
#endif
    // A file-size limit makes the write fail after a few bytes, as a full
    // disk would; it applies to the child process only.
    Write("kept.svg", "old content");
    const std::string target = PathOf("kept.svg");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ kills the process; when it is ignored, the write past the limit fails
        // with "File too large" instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are 64 bytes, so the 100000 bytes below cannot fit.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = EnglishOf(SaveFileAtomically(target, std::string(100000, 'n')));
        const bool reported = error && error->starts_with("Cannot write file \"" + target + "\". File too large");
        std::_Exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(target), "old content");
    EXPECT_EQ(FileCount(), 1u);
}

}  // namespace
}  // namespace legend
