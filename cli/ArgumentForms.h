// The shapes an argument list can come in before the command line reads it:
// the toolkit's own options, which go to the windows; the short forms -h and
// -V; and --option=value, which means --option value.
#pragma once

#include <string>
#include <vector>

namespace ArgumentForms {

// True when every argument is one of the toolkit's documented options with
// its value ("-platform offscreen", "--style Fusion", "-reverse"), so the
// arguments ask for the windows. An empty list asks for the windows too.
bool AsksForWindows(const std::vector<std::string>& arguments);

// The arguments with "-h" as "--help", "-V" as "--version" and each
// "--option=value" split into "--option" and "value".
std::vector<std::string> Expanded(const std::vector<std::string>& arguments);

// Whether the windows can expect a display: DISPLAY or WAYLAND_DISPLAY is
// set, or a platform other than X11 or Wayland is chosen (QT_QPA_PLATFORM or
// a platform option among `arguments`), or a display option is given.
bool WindowsHaveADisplay(const std::vector<std::string>& arguments);

// What the program says, on one line, when the windows have no display.
std::string NoDisplayMessage();

} // namespace ArgumentForms
