/*
 * Builds an exception report. The exception's type name and the context come first, followed by
 * TYPE, ERROR CODE and ERROR MESSAGE lines, with the type and code taken from
 * RuntimeExceptionExtension.
 */
#include "ErrorReport.h"

#include "RuntimeExceptionExtension.h"

namespace ErrorHandling {

std::string ReportText(const std::exception& e, const std::string& context)
{
    const std::string type = RuntimeExceptionExtension::Type(e);
    return type + " in " + context + "\n" + "TYPE: " + type + "\n" + "ERROR CODE: "
        + std::to_string(RuntimeExceptionExtension::ErrorNumber(e)) + "\n" + "ERROR MESSAGE: " + e.what();
}

} // namespace ErrorHandling
