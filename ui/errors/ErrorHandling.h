// The central handler: every central guard hands its caught exception here.
#pragma once

#include "ErrorReport.h"

#include <exception>
#include <string>

namespace ErrorHandling {

// Opens a report window (not modal) for `e` caught at the place `context`
// describes, and returns true: the exception has been reported. A report
// window that fails reports that failure in a window of its own; a failure
// while reporting, or while building that second report, shows the modal box
// "HandleException Error" instead.
bool HandleException(const std::exception& e, const std::string& context);

} // namespace ErrorHandling
