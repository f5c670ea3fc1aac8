#pragma once

#include <string>

// Where the tool's text goes. Each writer hands over the whole text at once; a failure
// throws std::system_error naming what failed.
namespace pelmora::cli {

// Throws UsageError when `path` cannot name a file to write: empty, a folder, or in a
// folder that does not exist. Checked before any work so that bad input writes nothing.
void checkOutputPath(const std::string& path);

// Writes all of `text` to standard output, retrying short writes.
void writeToStandardOutput(const std::string& text);

// Replaces (or creates) `path` with `text` atomically: the text goes to a fresh temporary
// file in the same folder, which is flushed to disk and renamed over `path`. On failure
// the temporary file is removed and an existing `path` is left as it was. A replaced
// file keeps its permission bits; a new one gets 0666 less the umask.
void writeFileAtomically(const std::string& path, const std::string& text);

} // namespace pelmora::cli
