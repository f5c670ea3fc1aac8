// pelmora-cli: computes one sine table with the window's engine and writes the listing
// text (or the four figures) to stdout or, atomically, to a file.
//
// Exit status: 0 done (also --help and --version); 2 bad input, reported before anything
// is written; 1 a failure while computing or writing, with stdout or the file untouched
// where the failure allows it.

#include "CommandLine.h"
#include "FloatingPointError.h"
#include "OutputTarget.h"
#include "SineTable.h"
#include "UsageError.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <string>
#include <system_error>
#include <variant>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG). The C locale
// is restored right away so that nothing else in the process formats numbers by it.
std::string localeDecimalSeparator() {
    std::string separator;
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conventions = std::localeconv();
        if (conventions != nullptr && conventions->decimal_point != nullptr) {
            separator = conventions->decimal_point;
        }
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator.empty() ? std::string(".") : separator;
}

std::string figuresText(const pelmora::SineTableFigures& figures, const std::string& lineEnd) {
    return "steps " + std::to_string(figures.steps) + lineEnd + "max " +
           std::to_string(figures.maximum) + lineEnd + "center " + std::to_string(figures.center) +
           lineEnd + "min " + std::to_string(figures.minimum) + lineEnd;
}

void report(const std::string& message) {
    std::fprintf(stderr, "pelmora-cli: %s\n", message.c_str());
}

} // namespace

int main(int argc, char** argv) {
    using namespace pelmora::cli;
    try {
        const CommandLine commandLine{localeDecimalSeparator()};
        const auto parsed = commandLine.parse(argc, argv);
        if (const auto* info = std::get_if<CliInfo>(&parsed)) {
            writeToStandardOutput(info->text);
            return 0;
        }
        const auto& request = std::get<CliRequest>(parsed);

        const pelmora::SineTableResult result = pelmora::computeSineTable(request.settings);
        const std::string text = request.figuresOnly ? figuresText(result.figures, request.lineEnd)
                                                     : result.paneText(request.lineEnd);
        if (request.outputPath) {
            writeFileAtomically(*request.outputPath, text);
        } else {
            writeToStandardOutput(text);
        }
        return 0;
    } catch (const UsageError& error) {
        report(error.what());
        return exitUsage;
    } catch (const pelmora::FloatingPointError& error) {
        report(std::string(pelmora::FloatingPointError::kindName(error.kind())) + ": " +
               error.what());
        return exitFailure;
    } catch (const std::system_error& error) {
        report(error.what());
        return exitFailure;
    } catch (const std::exception& error) {
        report(error.what());
        return exitFailure;
    }
}
