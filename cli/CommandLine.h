// The command line of the program: --chart, --explain, --grid, --pdf, --help
// and --version answer on standard output and end, before any window, display
// or application object exists.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace CommandLine {

// True when the arguments ask for the command line rather than the windows:
// any argument at all, except the toolkit's own options ("-platform xcb",
// "--style Fusion") that the desktop program takes.
bool IsCommand(int argc, char* argv[]);

// Answers `arguments` (those after the program's name) with the program's
// tide table loaded; returns the exit status: 0 done, 1 no answer or a file
// not written, 2 a usage error (nothing written then).
int Run(const std::vector<std::string>& arguments, const std::string& version, std::ostream& out, std::ostream& err);

// Run() on the process's arguments and standard streams; an answer standard
// output did not take is a failure (1), and a file being written when a
// signal stops the run is removed.
int Main(int argc, char* argv[], const std::string& version);

} // namespace CommandLine
