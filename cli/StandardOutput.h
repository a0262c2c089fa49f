// Standard output as a command's answer: an answer that could not be written
// (a full disk, a closed stream) is a failure, never a silent success.
#pragma once

#include <cstdio>
#include <ostream>

namespace StandardOutput {

// Before anything is opened: a standard stream the caller closed gets a
// read-only /dev/null in its place, so no file the program opens takes its
// number and a write to it fails as a write to a closed stream would.
void HoldClosedStreams();

// After the answer: flushes `out` and the C library's `file` behind it and
// returns `status`, or 1 with a one-line message on `err` when any part of
// the answer was not written.
int CheckedStatus(int status, std::ostream& out, std::FILE* file, std::ostream& err);

} // namespace StandardOutput
