// The two ways a command can fail before it has answered: the command line
// itself is wrong (exit status 2), or the answer does not exist (exit status 1).
#pragma once

#include <stdexcept>

namespace CommandLine {

// An unknown option, a missing or extra value, a malformed or impossible value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A well-formed request the tide table cannot answer.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace CommandLine
