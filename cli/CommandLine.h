#pragma once

#include "SineTable.h"

#include <optional>
#include <string>
#include <variant>

namespace pelmora::cli {

// One run of the tool as the command line asks for it.
struct CliRequest {
    SineTableSettings settings;
    // Print the steps, max, center and min figures instead of the listing.
    bool figuresOnly = false;
    std::string lineEnd = "\n";
    // Empty: write to stdout.
    std::optional<std::string> outputPath;
};

// --help or --version: the text to print on stdout, then exit with status 0.
struct CliInfo {
    std::string text;
};

// Reads the options into a request. The defaults are the window's start-up settings,
// with the decimal separator taken from the locale.
class CommandLine {
public:
    explicit CommandLine(std::string localeSeparator);

    // Throws UsageError for anything that is not a valid request, including an output
    // path whose folder does not exist; nothing has been written when it throws.
    std::variant<CliRequest, CliInfo> parse(int argc, const char* const* argv) const;

private:
    std::string m_localeSeparator = ".";
};

} // namespace pelmora::cli
