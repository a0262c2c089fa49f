// The central handler: every central guard hands its caught exception here.
#pragma once

#include "ErrorReport.h"

#include <exception>
#include <string>

namespace ErrorHandling {

// Opens a report window (not modal) for `e` caught at the place `context`
// describes, and returns true: the exception has been reported. A failure
// while reporting, or a report needed while one is being built, shows the
// modal box "HandleException Error" instead.
bool HandleException(const std::exception& e, const std::string& context);

} // namespace ErrorHandling
