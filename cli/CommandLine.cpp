/*
 * Turns argv into either a CliRequest or a CliInfo. CLI11 collects every value option as raw text
 * and every flag as a bool; requests for help or the version come back as CliInfo text, and any
 * other CLI11 parse error becomes a one-line UsageError. After parsing, the numbers go through
 * readInt32 or readInt32InRange, the format and values words are matched exactly, the separator
 * must be one code point, and an output path is checked. Bits are read before the mid-value
 * because the derived mid-value depends on them.
 */
#include "CommandLine.h"

#include "OutputTarget.h"
#include "SineMath.h"
#include "UsageError.h"
#include "ValueParsing.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pelmora::cli {
namespace {

constexpr std::int32_t minTableSize = 1;
constexpr std::int32_t maxTableSize = 65535;
// Below -1023 the power of two overflows in the engine; from 63 on the step count no
// longer fits in 64 bits.
constexpr std::int32_t minBitDepth = -1023;
constexpr std::int32_t maxBitDepth = 62;

// The message tells overflow from bad text, e.g. "--size: '99999999999' does not fit in a 32-bit
// integer" against "--size: '12a' is not a whole number".
std::int32_t readInt32(const std::string& option, const std::string& text) {
    bool overflowed = false;
    const auto value = parseInt32(text, overflowed);
    if (!value) {
        throw UsageError(
            option + ": '" + text + "' " +
            (overflowed ? "does not fit in a 32-bit integer" : "is not a whole number"));
    }
    return *value;
}

// The value is parsed before the range check, so text beyond 32 bits reports overflow, not the
// range. The limits are inclusive: --size 70000 gives "--size: 70000 is outside 1..65535". The
// number is printed as parsed, so "+070000" also shows as 70000.
std::int32_t readInt32InRange(const std::string& option, const std::string& text, std::int32_t low,
                              std::int32_t high) {
    const std::int32_t value = readInt32(option, text);
    if (value < low || value > high) {
        throw UsageError(option + ": " + std::to_string(value) + " is outside " +
                         std::to_string(low) + ".." + std::to_string(high));
    }
    return value;
}

// CLI11 messages can run over several lines; the tool reports one.
std::string oneLine(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    while (!message.empty() && message.back() == ' ') {
        message.pop_back();
    }
    return message;
}

} // namespace

// The locale separator is used only when --decimal-separator is absent, and it is not checked
// here.
CommandLine::CommandLine(std::string localeSeparator)
    : m_localeSeparator(std::move(localeSeparator)) {}

std::variant<CliRequest, CliInfo> CommandLine::parse(int argc, const char* const* argv) const {
    CLI::App app{"Writes one period of a sine wave as a table of integer codes: an index/value\n"
                 "list or a Pascal or C/C++ array declaration, the same text as Pelmora's\n"
                 "listing pane.",
                 "pelmora-cli"};
    // Asking for the version makes CLI11 throw CallForVersion carrying this text; the catch below
    // returns it with a newline added.
    app.set_version_flag("--version", std::string("pelmora-cli ") + PELMORA_VERSION);

    // Numbers and choices are taken as text and checked here, so that every bad value
    // gets the same kind of message and nothing is guessed (no hex, no blanks, no wrap).
    std::optional<std::string> sizeText;
    std::optional<std::string> bitsText;
    std::optional<std::string> midText;
    std::optional<std::string> separatorText;
    std::optional<std::string> outputPath;
    // These defaults match the help texts. They are plain strings, so an unknown word is rejected
    // after parsing with this tool's own message.
    std::string formatText = "pascal";
    std::string valuesText = "int";
    bool noMinusOne = false;
    bool positiveOnly = false;
    bool crlf = false;
    bool figures = false;

    app.add_option("--size", sizeText, "Entries per period, 1..65535 (default 1024)")
        ->type_name("N");
    app.add_option("--bits", bitsText, "Bit depth of the codes, -1023..62 (default 12)")
        ->type_name("B");
    app.add_option("--mid", midText,
                   "Mid-value, any 32-bit integer (default: derived from the bit depth, "
                   "2^B / 2 - 1)")
        ->type_name("M");
    app.add_flag("--no-minus-one", noMinusOne,
                 "Derive the mid-value as 2^B / 2, without the - 1 (no effect with --mid)");
    app.add_flag("--positive-only", positiveOnly,
                 "Scale the sine by the mid-value, not full scale");
    app.add_option("--format", formatText, "list, pascal or cpp (default pascal)")
        ->type_name("list|pascal|cpp");
    app.add_option("--values", valuesText,
                   "int: integer codes, flt: unrounded values (default int)")
        ->type_name("int|flt");
    app.add_option("--decimal-separator", separatorText,
                   "One character between integer part and decimals (default: the locale's)")
        ->type_name("C");
    app.add_flag("--crlf", crlf, "End lines with CR LF instead of LF");
    app.add_flag("--figures", figures, "Print the steps, max, center and min figures instead");
    app.add_option("--output", outputPath, "Write to FILE (replaced atomically) instead of stdout")
        ->type_name("FILE");

    // CLI11's help and version exceptions derive from ParseError, so their catches must come
    // before the ParseError one; otherwise --help would be reported as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return CliInfo{app.help()};
    } catch (const CLI::CallForAllHelp&) {
        return CliInfo{app.help("", CLI::AppFormatMode::All)};
    } catch (const CLI::CallForVersion& version) {
        return CliInfo{std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        throw UsageError(oneLine(error.what()));
    }

    // Any field no option sets keeps the SineTableSettings default.
    CliRequest request;
    SineTableSettings& settings = request.settings;
    if (sizeText) {
        settings.tableSize = readInt32InRange("--size", *sizeText, minTableSize, maxTableSize);
    }
    if (bitsText) {
        settings.bitDepth = readInt32InRange("--bits", *bitsText, minBitDepth, maxBitDepth);
    }
    // As in the window, a mid-value typed in stays whatever "Mid-value - 1" says.
    if (midText) {
        settings.midValue = readInt32("--mid", *midText);
    } else {
        // This reads settings.bitDepth, so it must stay after the --bits read. The help text gives
        // the derivation as 2^B / 2 - 1, e.g. 2047 for the default 12 bits, or 2048 with
        // --no-minus-one.
        settings.midValue = derivedMidValue(settings.bitDepth, !noMinusOne);
    }
    settings.positiveOnly = positiveOnly;

    // The match is exact and case-sensitive, so "Pascal" is rejected. For "list", shape.syntax
    // keeps its default.
    if (formatText == "list") {
        settings.shape.mode = ListingMode::List;
    } else if (formatText == "pascal" || formatText == "cpp") {
        settings.shape.mode = ListingMode::Array;
        settings.shape.syntax = formatText == "pascal" ? ArraySyntax::Pascal : ArraySyntax::Cpp;
    } else {
        throw UsageError("--format: '" + formatText + "' is not one of list, pascal, cpp");
    }
    if (valuesText == "int" || valuesText == "flt") {
        settings.shape.values = valuesText == "int" ? ValueKind::Integer : ValueKind::Float;
    } else {
        throw UsageError("--values: '" + valuesText + "' is not one of int, flt");
    }

    // One code point may be several bytes, e.g. a two-byte UTF-8 character; the whole string is
    // stored as the separator.
    if (separatorText) {
        if (!isSingleCodePoint(*separatorText)) {
            throw UsageError("--decimal-separator: '" + *separatorText +
                             "' is not exactly one character");
        }
        settings.decimalSeparator = *separatorText;
    } else {
        settings.decimalSeparator = m_localeSeparator;
    }

    // The path is checked before the request is returned, so a bad path fails as a UsageError
    // before anything is computed or written.
    if (outputPath) {
        checkOutputPath(*outputPath);
    }
    request.outputPath = std::move(outputPath);
    request.figuresOnly = figures;
    request.lineEnd = crlf ? "\r\n" : "\n";
    return request;
}

} // namespace pelmora::cli
