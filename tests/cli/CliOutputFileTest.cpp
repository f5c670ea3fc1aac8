/*
 * Checks the --output option. The file must get exactly the bytes that the same options print to
 * stdout. An existing file is replaced but keeps its permissions, a new file gets the permissions
 * the umask allows, and a relative path resolves against the working folder. When the file cannot
 * be created the run exits with status 1, leaves any earlier file untouched and leaves no stray
 * files behind.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using pelmora::clitest::CliRun;
using pelmora::clitest::describe;
using pelmora::clitest::readFile;
using pelmora::clitest::runCli;
using pelmora::clitest::TemporaryFolder;
using pelmora::clitest::writeFile;

namespace {

// Keeps the permission and special bits (07777) and drops the file-type bits. If stat fails, a
// test failure is recorded and the zero-initialised mode gives 0.
mode_t permissionsOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The same target is reused for every case, so each run must fully replace what the previous case
// wrote. The stdout run supplies the expected bytes.
TEST(CliOutputFile, WritesTheSameBytesAsStdout) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"--size", "8", "--bits", "4", "--mid", "7", "--format", "list", "--values", "flt"},
        {"--format", "cpp", "--crlf", "--size", "65535", "--bits", "16"},
        {"--figures", "--crlf"},
    };
    TemporaryFolder folder;
    for (const auto& arguments : cases) {
        const CliRun toStdout = runCli(arguments);
        ASSERT_EQ(toStdout.exitCode, 0) << describe(arguments);

        std::vector<std::string> toFileArguments = arguments;
        toFileArguments.insert(toFileArguments.end(), {"--output", folder.file("table.txt")});
        const CliRun toFile = runCli(toFileArguments);
        EXPECT_EQ(toFile.exitCode, 0) << describe(toFileArguments);
        EXPECT_EQ(toFile.out, "") << describe(toFileArguments);
        EXPECT_EQ(toFile.err, "") << describe(toFileArguments);
        EXPECT_EQ(readFile(folder.file("table.txt")), toStdout.out) << describe(toFileArguments);
        // Nothing but the target remains: the temporary file was renamed into place.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.txt"});
    }
}

// The old content is 100000 bytes, far longer than the new table, so any tail left by an overwrite
// without truncation would show. The mode 0640 differs from what a new file would get, so keeping
// it is a real check.
TEST(CliOutputFile, ReplacesAnExistingFileKeepingItsPermissions) {
    TemporaryFolder folder;
    const std::string target = folder.file("table.pas");
    writeFile(target, std::string(100000, 'x'));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    const std::vector<std::string> arguments{"--size", "8", "--bits",   "4",
                                             "--mid",  "7", "--output", target};
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(target),
              "SinTable: array[0..7] of word = (\n7, 12, 14, 12, 7, 1, 0, 1\n);\n");
    EXPECT_EQ(permissionsOf(target), 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.pas"});
}

// umask can only be read by setting it, so the value is set and then put back at once. The
// expected mode is 0666 with the umask bits cleared.
TEST(CliOutputFile, NewFileGetsTheUsualPermissions) {
    TemporaryFolder folder;
    const std::string target = folder.file("table.h");
    const CliRun run = runCli({"--format", "cpp", "--output", target});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // Not the 0600 of a temporary file: what any other program would create.
    EXPECT_EQ(permissionsOf(target), 0666u & ~mask);
}

// The working folder is restored before any EXPECT check runs. A failed ASSERT would otherwise
// leave later tests running inside a folder that is about to be removed.
TEST(CliOutputFile, RelativePathIsInTheWorkingFolder) {
    TemporaryFolder folder;
    char previous[4096] = {};
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    const CliRun run = runCli({"--figures", "--output", "figures.txt"});
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(folder.file("figures.txt")), "steps 4096\nmax 4094\ncenter 2047\nmin 0\n");
}

// The path has a valid form, unlike the bad-input paths, so the failure happens while writing.
// That makes it status 1, not 2.
TEST(CliOutputFile, FolderWithoutFilesFailsWithStatusOne) {
    // /proc takes no new files, not even from the superuser.
    const CliRun run = runCli({"--output", "/proc/pelmora-table.pas"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("pelmora-cli: ")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Confirms that the failed run did not leave the file behind after all.
    EXPECT_NE(::access("/proc/pelmora-table.pas", F_OK), 0);
}

// With the folder at 0555, neither a new file nor a rename inside it is allowed, so the old file
// must stay as it was. Write permission is restored before the checks so that TemporaryFolder can
// delete the contents afterwards.
TEST(CliOutputFile, UnwritableFolderLeavesTheFileAlone) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    }
    TemporaryFolder folder;
    const std::string target = folder.file("table.pas");
    writeFile(target, "an earlier table\n");
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const CliRun run = runCli({"--output", target});
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("pelmora-cli: ")) << run.err;
    EXPECT_EQ(readFile(target), "an earlier table\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"table.pas"});
}

} // namespace
