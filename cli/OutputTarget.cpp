/*
 * Sends the tool's text out through POSIX calls. checkOutputPath only inspects the path with stat;
 * writeToStandardOutput loops over write. writeFileAtomically chooses the permission bits, creates
 * a temporary file beside the target with mkstemp, then writes, sets the mode, syncs, closes and
 * renames over the target. TemporaryFileGuard closes and unlinks the temporary on every throw; it
 * is disarmed only once the rename has succeeded.
 */
#include "OutputTarget.h"

#include "UsageError.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora::cli {
namespace {

// errno is read when this runs, so it must be called straight after the failing call.
[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// The folder part of `path` ("." when there is none; "/" for a file in the root).
std::string folderOf(const std::string& path) {
    // For example, "out.txt" gives ".", "/out.txt" gives "/" and "a/b/c.txt" gives "a/b".
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// "a/b/c.txt" gives "c.txt". A trailing slash would give an empty name, which checkOutputPath
// rejects first.
std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take only part of the text, so the loop advances by what was written. EINTR is retried
// and any other error throws.
void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno("write");
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The umask can only be read by setting it, so it is set to 0 and then restored at once.
mode_t currentUmask() {
    // The process is single-threaded, so reading the umask by setting it is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Removes the temporary file unless the rename has consumed it.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(std::string path) : m_path(std::move(path)) {}
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        if (m_armed) {
            ::unlink(m_path.c_str());
        }
    }
    void setFd(int fd) { m_fd = fd; }
    // The caller closes the descriptor itself and checks the result; clearing it here keeps the
    // destructor from closing it a second time.
    int releaseFd() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void disarm() { m_armed = false; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_armed = true;
};

} // namespace

// Only existence and kind are checked. "missing/x.txt" fails on its folder; "out/" and an existing
// folder are rejected as folders.
void checkOutputPath(const std::string& path) {
    if (path.empty()) {
        throw UsageError("--output: the file name is empty");
    }
    const std::string folder = folderOf(path);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw UsageError("--output: the folder '" + folder + "' of '" + path + "' does not exist");
    }
    if (path.back() == '/' || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        throw UsageError("--output: '" + path + "' is a folder, not a file");
    }
}

void writeToStandardOutput(const std::string& text) {
    writeAll(STDOUT_FILENO, text);
}

void writeFileAtomically(const std::string& path, const std::string& text) {
    // With umask 022 a new file gets 0644. An existing file keeps only its low nine permission
    // bits.
    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 0777;
    }

    // A dot-name beside the target: same file system, so the rename is atomic.
    std::string pattern = folderOf(path) + "/." + fileNameOf(path) + ".XXXXXX";
    // mkstemp needs a writable NUL-terminated buffer and replaces the XXXXXX in place, so name
    // then holds the real name used by the guard and by rename.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        throwErrno("cannot create a temporary file in '" + folderOf(path) + "'");
    }
    // The guard is created straight after mkstemp so that every later throw removes the temporary
    // file.
    TemporaryFileGuard guard{std::string(name.data())};
    guard.setFd(fd);

    try {
        writeAll(fd, text);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot write '" + path + "'");
    }
    // mkstemp creates the file with owner-only permissions, so the chosen mode is applied before
    // the rename.
    if (::fchmod(fd, mode) != 0) {
        throwErrno("cannot set the permissions of '" + path + "'");
    }
    if (::fsync(fd) != 0) {
        throwErrno("cannot write '" + path + "'");
    }
    // close can report a deferred write error, so its result is checked too.
    if (::close(guard.releaseFd()) != 0) {
        throwErrno("cannot write '" + path + "'");
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        throwErrno("cannot replace '" + path + "'");
    }
    guard.disarm();
}

} // namespace pelmora::cli
