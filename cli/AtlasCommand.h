// --set-atlas FILE [--chart-page N=P]... and --atlas-pages [WHEN]: pointing
// the program at the user's own atlas PDF, and the pages of the chart at a
// moment in it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace AtlasCommand {

// True when the arguments ask for one of these commands.
bool Handles(const std::vector<std::string>& arguments);

// Answers them with the tide table loaded. Returns the exit status for what
// it reports itself: 0 all charts have pages, 1 some are missing or the
// settings could not be saved, 2 a file that is not a readable PDF (nothing
// changed then). Throws CommandLine::UsageError and CommandLine::Unavailable.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace AtlasCommand
