/*
 * Checks that pelmora-cli turns down malformed or out-of-range options. A rejected run must exit
 * with status 2, print nothing on stdout and write a single stderr line that starts with the
 * program prefix and names the option at fault. Every row of the shared badInputs table goes
 * through runCli and is judged by expectRejected. One test repeats the table with an --output
 * target placed first, to show that a rejected run neither creates nor alters a file. Other tests
 * cover output paths that cannot name a file, and a failed stdout write, which must give status 1
 * instead of 2.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using pelmora::clitest::CliRun;
using pelmora::clitest::describe;
using pelmora::clitest::readFile;
using pelmora::clitest::runCli;
using pelmora::clitest::TemporaryFolder;
using pelmora::clitest::writeFile;

namespace {

// One command line that must be rejected, together with the text its error must contain.
struct BadInputCase {
    std::vector<std::string> arguments;
    // A word the one-line message must contain, so that it points at the culprit.
    std::string mentions;
};

// The --size rows fence in the range 1 to 65535 (0, 65536 and -1 fail here, while CliListingTest
// accepts 1, 65535 and "+8"). Any text beyond plain decimal digits is refused, as is a second
// --size. The --mid rows sit just outside the signed 32-bit range. The separator rows refuse an
// empty value, more than one character, and byte sequences that are not well-formed UTF-8.
const std::vector<BadInputCase> badInputs{
    {{"--bogus"}, "--bogus"},
    {{"-x"}, "-x"},
    {{"extra"}, "extra"},
    {{"--size"}, "--size"},
    {{"--size", "0"}, "--size"},
    {{"--size", "65536"}, "--size"},
    {{"--size", "-1"}, "--size"},
    {{"--size", "70000"}, "--size"},
    {{"--size", "abc"}, "--size"},
    {{"--size", ""}, "--size"},
    {{"--size", " 8"}, "--size"},
    {{"--size", "8 "}, "--size"},
    {{"--size", "0x10"}, "--size"},
    {{"--size", "8.0"}, "--size"},
    {{"--size", "+-8"}, "--size"},
    {{"--size", "8", "--size", "9"}, "--size"},
    {{"--bits", "63"}, "--bits"},
    {{"--bits", "-1024"}, "--bits"},
    {{"--bits", "2147483648"}, "--bits"},
    {{"--bits", "twelve"}, "--bits"},
    {{"--mid", "2147483648"}, "--mid"},
    {{"--mid", "-2147483649"}, "--mid"},
    {{"--mid", "99999999999999999999999"}, "--mid"},
    {{"--mid", "1e3"}, "--mid"},
    {{"--mid", "-"}, "--mid"},
    {{"--format", "basic"}, "--format"},
    {{"--format", "Pascal"}, "--format"},
    {{"--values", "float"}, "--values"},
    {{"--decimal-separator", ""}, "--decimal-separator"},
    {{"--decimal-separator", ",,"}, "--decimal-separator"},
    {{"--decimal-separator", "\xC3"}, "--decimal-separator"},             // cut short
    {{"--decimal-separator", "\xC0\xAE"}, "--decimal-separator"},         // overlong "."
    {{"--decimal-separator", "\xED\xA0\x80"}, "--decimal-separator"},     // a surrogate
    {{"--decimal-separator", "\xF4\x90\x80\x80"}, "--decimal-separator"}, // above U+10FFFF
    {{"--decimal-separator", "\xD9\xAB,"}, "--decimal-separator"},
    {{"--decimal-separator", "\xAB"}, "--decimal-separator"},
};

// The count of exactly one '\n', together with the ends_with check, means the message is one line
// whose newline comes last, with nothing after it. The command line is attached to every failure
// so that the failing row can be found in the table.
void expectRejected(const std::vector<std::string>& arguments, const std::string& mentions,
                    const CliRun& run) {
    const std::string context = describe(arguments);
    EXPECT_EQ(run.exitCode, 2) << context;
    EXPECT_EQ(run.out, "") << context;
    EXPECT_TRUE(run.err.starts_with("pelmora-cli: ")) << context << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << context << "\n" << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << context << "\n" << run.err;
    EXPECT_NE(run.err.find(mentions), std::string::npos) << context << "\n" << run.err;
}

TEST(CliErrors, BadInputGivesOneLineAndStatusTwo) {
    for (const auto& testCase : badInputs) {
        expectRejected(testCase.arguments, testCase.mentions, runCli(testCase.arguments));
    }
}

// Each row runs twice: once against a file that already exists and once against a name that does
// not. The checks after both runs show that the earlier content survives, that the fresh name was
// never created, and that no leftover working file remains in the folder.
TEST(CliErrors, BadInputNeverCreatesOrChangesTheOutputFile) {
    TemporaryFolder folder;
    const std::string existing = folder.file("existing.txt");
    const std::string fresh = folder.file("fresh.txt");
    const std::string earlier = "an earlier table\n";
    writeFile(existing, earlier);
    for (const auto& testCase : badInputs) {
        for (const std::string& target : {existing, fresh}) {
            // The output option goes first so that it is read whatever the culprit does.
            std::vector<std::string> arguments{"--output", target};
            arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
            expectRejected(arguments, testCase.mentions, runCli(arguments));
        }
        EXPECT_EQ(readFile(existing), earlier) << describe(testCase.arguments);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"existing.txt"})
            << describe(testCase.arguments);
    }
}

// These paths fail before any writing starts, so they count as bad input (status 2), not as a
// write failure (status 1). The cases are: a parent folder that is missing, a parent that is a
// plain file, the folder itself with and without a trailing slash, an empty value, and --output
// with no value at all. For a path the message must name the part at fault.
TEST(CliErrors, OutputPathThatCannotNameAFileIsBadInput) {
    TemporaryFolder folder;
    writeFile(folder.file("plain"), "a file, not a folder\n");
    const std::vector<BadInputCase> cases{
        {{"--output", folder.file("missing/table.pas")}, "missing"},
        {{"--output", folder.file("plain/table.pas")}, "plain"},
        {{"--output", folder.path()}, folder.path()},
        {{"--output", folder.path() + "/"}, folder.path()},
        {{"--output", ""}, "--output"},
        {{"--output"}, "--output"},
    };
    for (const auto& testCase : cases) {
        expectRejected(testCase.arguments, testCase.mentions, runCli(testCase.arguments));
    }
    // The runs left nothing behind, and the plain file that served as a parent was not touched.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
    EXPECT_EQ(readFile(folder.file("plain")), "a file, not a folder\n");
}

// The child's stdout is opened on /dev/full, where every write fails. That failure must be
// reported as status 1 with a one-line message, which keeps it apart from the status 2 used for
// bad arguments.
TEST(CliErrors, FailedWriteToStdoutIsReported) {
    const std::vector<std::string> arguments{"--size", "65535"};
    pelmora::clitest::CliRunOptions options;
    options.stdoutPath = "/dev/full";
    const CliRun run = runCli(arguments, options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.starts_with("pelmora-cli: ")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

} // namespace
