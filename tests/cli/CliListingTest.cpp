/*
 * Runs pelmora-cli with valid options and compares its stdout, byte for byte or by prefix, with
 * the expected text. It covers the default Pascal table and a small eight-entry table in every
 * format, value kind, line ending and decimal separator. It also covers the --figures summary, the
 * edges of each accepted range, help and version output, and a decimal separator taken from the
 * locale. Every case must exit 0 with an empty stderr, as checked by expectSuccess. The locale
 * test compiles a German locale at run time and skips itself when that cannot be done.
 */
#include "CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using pelmora::clitest::CliRun;
using pelmora::clitest::CliRunOptions;
using pelmora::clitest::describe;
using pelmora::clitest::runCli;

namespace {

const std::vector<std::string> smallTable{"--size", "8", "--bits", "4", "--mid", "7"};

// Takes the base by value and returns a copy with the extra arguments appended, so the shared
// smallTable is never changed.
std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

void expectSuccess(const std::vector<std::string>& arguments, const CliRun& run) {
    EXPECT_EQ(run.exitCode, 0) << describe(arguments);
    EXPECT_EQ(run.err, "") << describe(arguments);
}

// With no options the table has 1024 entries, a 12-bit scale and LF line endings. For the second
// value, 2047 + 2047.5 × sin(2π/1024) ≈ 2047 + 12.56, which is truncated to 2059.
TEST(CliListing, DefaultsAreTheStartUpPascalArray) {
    const CliRun run = runCli({});
    expectSuccess({}, run);
    const std::string header = "SinTable: array[0..1023] of word = (\n";
    ASSERT_GE(run.out.size(), header.size());
    EXPECT_EQ(run.out.substr(0, header.size()), header);
    EXPECT_TRUE(run.out.ends_with(");\n")) << run.out.substr(run.out.size() - 20);
    // 1024 values on the one middle line, centred on 2047 with full scale 4095.
    EXPECT_TRUE(run.out.find("\n2047, 2059, 2072,") != std::string::npos);
    // Without --crlf no carriage return may appear anywhere in the output.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

struct ListingCase {
    std::vector<std::string> arguments;
    std::string expected;
};

// Integer codes are the float values truncated toward zero: 12.30 becomes 12, 1.70 becomes 1 and
// -0.50 becomes 0. A quadrant marker comes before every eighth/4 = 2 entries. The sine column
// always shows five decimals.
const std::string listInt = "; index : value (8 values, from 0 to 7)\n"
                            "; --- Quadrant #1 ---\n"
                            "0 : 7 (0.00000)\n"
                            "1 : 12 (0.70711)\n"
                            "; --- Quadrant #2 ---\n"
                            "2 : 14 (1.00000)\n"
                            "3 : 12 (0.70711)\n"
                            "; --- Quadrant #3 ---\n"
                            "4 : 7 (0.00000)\n"
                            "5 : 1 (-0.70711)\n"
                            "; --- Quadrant #4 ---\n"
                            "6 : 0 (-1.00000)\n"
                            "7 : 1 (-0.70711)\n"
                            "\n";

// The same table with two decimals per value. Each line here matches listInt except the value
// column.
const std::string listFlt = "; index : value (8 values, from 0 to 7)\n"
                            "; --- Quadrant #1 ---\n"
                            "0 : 7.00 (0.00000)\n"
                            "1 : 12.30 (0.70711)\n"
                            "; --- Quadrant #2 ---\n"
                            "2 : 14.50 (1.00000)\n"
                            "3 : 12.30 (0.70711)\n"
                            "; --- Quadrant #3 ---\n"
                            "4 : 7.00 (0.00000)\n"
                            "5 : 1.70 (-0.70711)\n"
                            "; --- Quadrant #4 ---\n"
                            "6 : -0.50 (-1.00000)\n"
                            "7 : 1.70 (-0.70711)\n"
                            "\n";

// Puts a CR before each LF. It expects text without CRs; a CR LF already present would become CR
// CR LF.
std::string toCrLf(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}

TEST(CliListing, SmallTableInEveryShapeByteForByte) {
    // Word arrays are named "word" in Pascal and "int" in C++, while floats are "float" in both.
    // Each array body is a single line between the header and the closing. The hex escapes are
    // split into separate literals because a hex escape keeps consuming any hex digits that follow
    // it, such as the "00" after it.
    const std::vector<ListingCase> cases{
        {with(smallTable, {"--format", "list"}), listInt},
        {with(smallTable, {"--format", "list", "--values", "flt"}), listFlt},
        {smallTable, "SinTable: array[0..7] of word = (\n7, 12, 14, 12, 7, 1, 0, 1\n);\n"},
        {with(smallTable, {"--format", "pascal", "--values", "int"}),
         "SinTable: array[0..7] of word = (\n7, 12, 14, 12, 7, 1, 0, 1\n);\n"},
        {with(smallTable, {"--values", "flt"}),
         "SinTable: array[0..7] of float = (\n"
         "7.00, 12.30, 14.50, 12.30, 7.00, 1.70, -0.50, 1.70\n);\n"},
        {with(smallTable, {"--format", "cpp"}),
         "int SinTable[8] = {\n7, 12, 14, 12, 7, 1, 0, 1\n};\n"},
        {with(smallTable, {"--format", "cpp", "--values", "flt"}),
         "float SinTable[8] = {\n7.00, 12.30, 14.50, 12.30, 7.00, 1.70, -0.50, 1.70\n};\n"},
        // CR LF ends every line, the list body's own lines included.
        {with(smallTable, {"--format", "list", "--crlf"}), toCrLf(listInt)},
        {with(smallTable, {"--format", "cpp", "--crlf"}),
         "int SinTable[8] = {\r\n7, 12, 14, 12, 7, 1, 0, 1\r\n};\r\n"},
        // The separator changes the decimals only, never the ", " between values.
        {with(smallTable, {"--values", "flt", "--decimal-separator", ","}),
         "SinTable: array[0..7] of float = (\n"
         "7,00, 12,30, 14,50, 12,30, 7,00, 1,70, -0,50, 1,70\n);\n"},
        {with(smallTable, {"--values", "flt", "--decimal-separator=\xD9\xAB"}),
         "SinTable: array[0..7] of float = (\n"
         "7\xD9\xAB"
         "00, 12\xD9\xAB"
         "30, 14\xD9\xAB"
         "50, 12\xD9\xAB"
         "30, 7\xD9\xAB"
         "00, 1\xD9\xAB"
         "70, -0\xD9\xAB"
         "50, 1\xD9\xAB"
         "70\n);\n"},
        // In the list, the separator shows in the sine column only; the codes stay integers.
        {with(smallTable, {"--format", "list", "--decimal-separator", ","}),
         "; index : value (8 values, from 0 to 7)\n"
         "; --- Quadrant #1 ---\n"
         "0 : 7 (0,00000)\n"
         "1 : 12 (0,70711)\n"
         "; --- Quadrant #2 ---\n"
         "2 : 14 (1,00000)\n"
         "3 : 12 (0,70711)\n"
         "; --- Quadrant #3 ---\n"
         "4 : 7 (0,00000)\n"
         "5 : 1 (-0,70711)\n"
         "; --- Quadrant #4 ---\n"
         "6 : 0 (-1,00000)\n"
         "7 : 1 (-0,70711)\n"
         "\n"},
    };
    // Each case must succeed and match its expected text in full.
    for (const auto& testCase : cases) {
        const CliRun run = runCli(testCase.arguments);
        expectSuccess(testCase.arguments, run);
        EXPECT_EQ(run.out, testCase.expected) << describe(testCase.arguments);
    }
}

struct FiguresCase {
    std::vector<std::string> arguments;
    std::string expected;
};

// The step count is 2^bits; the default of 4096 steps means 12 bits. By default the center is
// steps/2 - 1 and max is twice that, for example 4096/2 - 1 = 2047 and 4094. With --no-minus-one
// the center becomes steps/2 and max becomes steps - 1, that is 2048 and 4095.
TEST(CliListing, FiguresFollowTheBitDepthAndMidValue) {
    const std::vector<FiguresCase> cases{
        {{"--figures"}, "steps 4096\nmax 4094\ncenter 2047\nmin 0\n"},
        {{"--figures", "--crlf"}, "steps 4096\r\nmax 4094\r\ncenter 2047\r\nmin 0\r\n"},
        {{"--figures", "--no-minus-one"}, "steps 4096\nmax 4095\ncenter 2048\nmin 0\n"},
        {{"--figures", "--bits", "16"}, "steps 65536\nmax 65534\ncenter 32767\nmin 0\n"},
        {{"--figures", "--bits", "8", "--no-minus-one"}, "steps 256\nmax 255\ncenter 128\nmin 0\n"},
        // --mid sets the mid-value outright, whatever --no-minus-one says.
        {{"--figures", "--bits", "4", "--mid", "7", "--size", "8"},
         "steps 16\nmax 14\ncenter 7\nmin 0\n"},
        {{"--figures", "--bits", "4", "--mid", "7", "--size", "8", "--no-minus-one"},
         "steps 16\nmax 14\ncenter 7\nmin 0\n"},
        // Bit depth 32 derives the mid-value 2^31 - 1; unticked it wraps to -2^31.
        {{"--figures", "--bits", "32", "--size", "4"},
         "steps 4294967296\nmax 4294967294\ncenter 2147483647\nmin 0\n"},
        {{"--figures", "--bits", "32", "--size", "4", "--no-minus-one"},
         "steps 4294967296\nmax 0\ncenter -2147483648\nmin -4294967295\n"},
    };
    for (const auto& testCase : cases) {
        const CliRun run = runCli(testCase.arguments);
        expectSuccess(testCase.arguments, run);
        EXPECT_EQ(run.out, testCase.expected) << describe(testCase.arguments);
    }
}

// Only a prefix is compared, because some of these tables are too long to spell out.
struct AcceptedCase {
    std::vector<std::string> arguments;
    std::string expectedStart;
};

// At 4 bits, mid -2147483648 + 7.5 gives -2147483640.5, which shows as -2147483640. This confirms
// truncation toward zero, not rounding down. With --positive-only and mid 2147483647, the values
// run from 0 up to twice the mid-value, 4294967294. That value is past the 32-bit range and is
// printed in full. A bit depth of -1023 is accepted and turns every value into -1.
TEST(CliListing, AcceptsEveryValueInsideTheRanges) {
    const std::vector<AcceptedCase> cases{
        {{"--size", "1", "--format", "list"}, "; index : value (1 values, from 0 to 0)\n"},
        {{"--size", "65535", "--format", "cpp"}, "int SinTable[65535] = {\n"},
        {{"--size", "+8"}, "SinTable: array[0..7] of word = (\n"},
        {{"--size=8", "--bits", "-1023"}, "SinTable: array[0..7] of word = (\n-1, -1, -1,"},
        {{"--size", "4", "--bits", "62", "--mid", "0"},
         // sin(pi) is 1.2e-16, not 0: at full scale 2^61 it shows as 282.
         "SinTable: array[0..3] of word = (\n0, 2305843009213693952, 282, -2305843009213693952\n"},
        {{"--size", "4", "--bits", "4", "--mid", "-5"},
         "SinTable: array[0..3] of word = (\n-5, 2,"},
        {{"--size", "4", "--bits", "4", "--mid=-2147483648"},
         "SinTable: array[0..3] of word = (\n-2147483648, -2147483640,"},
        {{"--size", "4", "--bits", "4", "--mid", "2147483647", "--positive-only"},
         "SinTable: array[0..3] of word = (\n2147483647, 4294967294, 2147483647, 0\n"},
    };
    for (const auto& testCase : cases) {
        const CliRun run = runCli(testCase.arguments);
        expectSuccess(testCase.arguments, run);
        EXPECT_EQ(run.out.substr(0, testCase.expectedStart.size()), testCase.expectedStart)
            << describe(testCase.arguments);
    }
}

// Version and both spellings of the help option are not errors: they exit 0 and write to stdout,
// not stderr.
TEST(CliListing, HelpAndVersionExitZero) {
    const CliRun version = runCli({"--version"});
    expectSuccess({"--version"}, version);
    EXPECT_EQ(version.out, "pelmora-cli 1.1.0.0\n");

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"-h"}}) {
        const CliRun help = runCli(arguments);
        expectSuccess(arguments, help);
        EXPECT_NE(help.out.find("Usage: pelmora-cli"), std::string::npos) << help.out;
        // The help text must mention every option the tool accepts.
        for (const char* option :
             {"--size", "--bits", "--mid", "--no-minus-one", "--positive-only", "--format",
              "--values", "--decimal-separator", "--crlf", "--figures", "--output"}) {
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
        }
    }
}

// The environment entries start with LOCPATH and end with the variable under test. The last entry
// is used in the failure message.
struct LocaleCase {
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string expectedValues;
};

// Compiles the German locale into a private folder, as the machine may have none installed.
std::string buildGermanLocale(const std::string& folder) {
    // The folder is single-quoted for the shell, and all localedef output is discarded. On success
    // the folder is returned for LOCPATH. An empty string tells the caller to skip the test.
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? folder : std::string();
}

// runCli adds LC_ALL=C whenever no override sets LC_ALL. So the cases that test LC_NUMERIC or LANG
// pass an empty "LC_ALL=" to let those variables take effect. An explicit --decimal-separator wins
// over the locale.
TEST(CliListing, DecimalSeparatorComesFromTheLocaleUnlessGiven) {
    pelmora::clitest::TemporaryFolder folder;
    const std::string locales = buildGermanLocale(folder.path());
    if (locales.empty()) {
        GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    }
    const std::string german = "7,00, 12,30, 14,50, 12,30, 7,00, 1,70, -0,50, 1,70";
    const std::string plain = "7.00, 12.30, 14.50, 12.30, 7.00, 1.70, -0.50, 1.70";
    const std::string locpath = "LOCPATH=" + locales;
    const std::vector<LocaleCase> cases{
        {{locpath, "LC_ALL=de_DE.UTF-8"}, {}, german},
        {{locpath, "LC_ALL=", "LC_NUMERIC=de_DE.UTF-8"}, {}, german},
        {{locpath, "LC_ALL=", "LANG=de_DE.UTF-8"}, {}, german},
        {{locpath, "LC_ALL=C"}, {}, plain},
        // A locale that does not exist leaves the C locale's ".".
        {{locpath, "LC_ALL=xx_YY.UTF-8"}, {}, plain},
        {{locpath, "LC_ALL=de_DE.UTF-8"}, {"--decimal-separator", "."}, plain},
    };
    for (const auto& testCase : cases) {
        // The case's own arguments come last, after --values flt, so an explicit separator is
        // added to the small float table.
        const auto arguments = with(with(smallTable, {"--values", "flt"}), testCase.arguments);
        CliRunOptions options;
        options.environment = testCase.environment;
        const CliRun run = runCli(arguments, options);
        const std::string context = describe(arguments) + " with " + testCase.environment.back();
        expectSuccess(arguments, run);
        EXPECT_EQ(run.out,
                  "SinTable: array[0..7] of float = (\n" + testCase.expectedValues + "\n);\n")
            << context;
    }
}

} // namespace
