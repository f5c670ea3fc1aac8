#pragma once

#include <string>
#include <vector>

// Runs the built pelmora-cli as a child process and captures what it does.
namespace pelmora::clitest {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct CliRunOptions {
    // Variables set for the child, "NAME=value". The child's locale variables (LANG,
    // LANGUAGE, LC_*) are removed first and LC_ALL=C is set, unless overridden here.
    std::vector<std::string> environment;
    // When not empty, stdout goes to this file (opened for writing) instead of a pipe.
    std::string stdoutPath;
};

CliRun runCli(const std::vector<std::string>& arguments, const CliRunOptions& options = {});

// The arguments as a shell would show them, for failure messages.
std::string describe(const std::vector<std::string>& arguments);

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // The names in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

} // namespace pelmora::clitest
