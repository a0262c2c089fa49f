// The text of an exception report: where it happened and what it was.
#pragma once

#include <exception>
#include <string>

namespace ErrorHandling {

// Class name + " in " + the context message, then the lines
// "TYPE: ...", "ERROR CODE: ..." and "ERROR MESSAGE: ..." (no final line feed).
std::string ReportText(const std::exception& e, const std::string& context);

} // namespace ErrorHandling
