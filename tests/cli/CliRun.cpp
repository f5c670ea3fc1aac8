/*
 * Implements the helpers the CLI tests share. runCli starts the binary at PELMORA_CLI_PATH with a
 * controlled environment and with stdin on /dev/null. It sends stderr, and stdout unless
 * redirected to a file, into pipes and reads both until they close. It then waits for the child
 * and records its exit status. childEnvironment removes the parent's locale variables and defaults
 * LC_ALL to C, so output does not depend on the machine running the tests. The file helpers and
 * TemporaryFolder create and inspect test files.
 */
#include "CliRun.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment as declared by POSIX, copied into the child's environment.
extern char** environ;

namespace pelmora::clitest {
namespace {

// rfind(prefix, 0) == 0 matches only at position 0, so it works as a starts-with test. Any LC_
// variable matches, LC_ALL included.
bool isLocaleVariable(const std::string& entry) {
    return entry.rfind("LANG=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0 ||
           entry.rfind("LC_", 0) == 0 || entry.rfind("LOCPATH=", 0) == 0;
}

// The order is: inherited variables that are not locale-related, then LC_ALL=C unless an override
// sets LC_ALL, then the overrides themselves.
std::vector<std::string> childEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!isLocaleVariable(*entry)) {
            result.emplace_back(*entry);
        }
    }
    // An empty "LC_ALL=" also counts as setting LC_ALL. This lets a test suppress the C default
    // and leave the choice to LC_NUMERIC or LANG.
    const bool setsLcAll = std::any_of(overrides.begin(), overrides.end(),
                                       [](const auto& e) { return e.rfind("LC_ALL=", 0) == 0; });
    if (!setsLcAll) {
        result.emplace_back("LC_ALL=C");
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The pointers refer into the strings' own buffers, so they stay valid only while the vector lives
// unchanged. The trailing null ends the list, as posix_spawn requires for argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& text : strings) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

// Turns a failed system call into an exception naming the call, which fails the calling test.
void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string(what) + " failed");
    }
}

} // namespace

// Runs the binary as a child process and collects its stdout, stderr and exit status.
CliRun runCli(const std::vector<std::string>& arguments, const CliRunOptions& options) {
    std::vector<std::string> argv{PELMORA_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = childEnvironment(options.environment);
    auto argvPointers = pointers(argv);
    auto envpPointers = pointers(envp);

    const bool pipeStdout = options.stdoutPath.empty();
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    // O_CLOEXEC keeps the original pipe ends out of the child. The child keeps only the copies
    // placed on descriptors 1 and 2, which dup2 leaves open across exec. A stray write end in the
    // child would stop the reads from ever reaching end of file.
    check(::pipe2(errPipe, O_CLOEXEC) == 0, "pipe");
    if (pipeStdout) {
        check(::pipe2(outPipe, O_CLOEXEC) == 0, "pipe");
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeStdout) {
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // stdin comes from /dev/null, so the child can never wait for input from the test runner.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(),
                                      envpPointers.data());
    // The parent closes its write ends straight after the spawn. Otherwise it would keep the pipes
    // open itself, and the reading loop below would never see end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    if (pipeStdout) {
        ::close(outPipe[1]);
    }
    check(spawned == 0, "posix_spawn");

    CliRun run;
    // Both pipes are drained together so that a child filling one of them never blocks.
    std::array<pollfd, 2> fds{pollfd{pipeStdout ? outPipe[0] : -1, POLLIN, 0},
                              pollfd{errPipe[0], POLLIN, 0}};
    // The sinks are indexed like fds: slot 0 is stdout and slot 1 is stderr. When stdout goes to a
    // file, slot 0 starts at -1; poll ignores it and run.out stays empty.
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    std::array<char, 65536> buffer{};
    // The loop runs until both streams are closed. A negative fd marks a finished or unused slot.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        // No timeout is set. A poll interrupted by a signal is retried, and any other failure
        // throws.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            check(errno == EINTR, "poll");
            continue;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A hang-up also sets revents. The read that follows then returns 0, and the slot is
            // closed.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            // A return of 0 is end of file. A read failure other than EINTR also closes that
            // stream, which ends its capture early.
            if (got > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }

    int status = 0;
    // Retries only when interrupted; any other failure throws.
    while (::waitpid(pid, &status, 0) < 0) {
        check(errno == EINTR, "waitpid");
    }
    // A child killed by a signal is reported the way shells report it: signal 9, for example,
    // gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Each argument is wrapped in single quotes, so empty arguments and arguments with spaces stay
// visible in failure messages.
std::string describe(const std::vector<std::string>& arguments) {
    std::string text = "pelmora-cli";
    for (const auto& argument : arguments) {
        text += " '" + argument + "'";
    }
    return text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads in binary mode so that CR bytes reach the caller unchanged.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates any existing file, and throws if opening or writing fails.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    check(static_cast<bool>(out), "writing a test file");
}

// mkdtemp replaces the XXXXXX in place and creates the folder, so the pattern holds the final path
// afterwards.
TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/pelmora-cli-XXXXXX";
    check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    m_path = pattern;
}

// The error_code overload is used so that a destructor never throws. If removal fails, the folder
// is simply left behind.
TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// directory_iterator skips . and .., and the sort makes the result comparable to an expected
// vector.
std::vector<std::string> TemporaryFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace pelmora::clitest
