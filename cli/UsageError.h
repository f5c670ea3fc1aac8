#pragma once

#include <stdexcept>

namespace pelmora::cli {

// Bad input on the command line. The message is one line, without the program's name;
// the tool reports it on stderr and exits with status 2, before anything is written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pelmora::cli
