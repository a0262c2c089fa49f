// A run stopped from outside (Ctrl+C, a kill, a reader that went away) while
// it writes a file leaves no hidden temporary file behind: the file being
// written is removed, then the signal ends the program as it would have.
// Files already saved stay.
#pragma once

namespace InterruptCleanup {

// Installs the handlers for SIGINT, SIGTERM, SIGHUP and SIGPIPE.
void RemovePartFilesOnSignals();

} // namespace InterruptCleanup
