#include "ErrorHandling.h"

#include "FaultPoint.h"
#include "MessageBoxes.h"
#include "winReportError.h"

namespace ErrorHandling {

namespace {

// Set while a report is being built: a report window that fails in its own
// construction reports through this handler again, and must not recurse.
bool reporting = false;

class ReportingScope {
public:
    ReportingScope() { reporting = true; }
    ~ReportingScope() { reporting = false; }
    ReportingScope(const ReportingScope&) = delete;
    ReportingScope& operator=(const ReportingScope&) = delete;
};

} // namespace

bool HandleException(const std::exception& e, const std::string& context)
{
    if (!reporting) {
        try {
            ReportingScope scope;
            FaultPoint::Hit("ErrorHandling.HandleException");
            auto* window = new winReportError(QString::fromStdString(ReportText(e, context)));
            if (!window->Built())
                window->deleteLater(); // never shown, so never closed by the user
            return true;
        } catch (...) {
            // Whatever went wrong, the original exception still counts as handled.
        }
    }
    MessageBoxes::ShowOk("HandleException Error");
    return true;
}

} // namespace ErrorHandling
