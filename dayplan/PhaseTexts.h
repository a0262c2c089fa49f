// The words of a tide phase that the command line prints and the day plan
// shows: a band's hours, a range in metres.
#pragma once

#include <string>

namespace PhaseTexts {

// "1.5 to 2.5 h", "under 0.5 h", "6.5 h and more".
std::string Band(int band);

// "-2.87": metres with two decimals.
std::string Metres(double range);

} // namespace PhaseTexts
