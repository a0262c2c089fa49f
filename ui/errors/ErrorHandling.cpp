#include "ErrorHandling.h"

#include "FaultPoint.h"
#include "MessageBoxes.h"
#include "winReportError.h"

namespace ErrorHandling {

namespace {

// How many reports are being built. A report window that fails while it is
// built reports its own failure through this handler: that report gets a
// window of its own, and a failure while building it falls back to the box,
// so nothing recurses.
int nested = 0;
constexpr int kMostNested = 2;

class NestingScope {
public:
    NestingScope() { ++nested; }
    ~NestingScope() { --nested; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
};

} // namespace

bool HandleException(const std::exception& e, const std::string& context)
{
    if (nested < kMostNested) {
        try {
            NestingScope scope;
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
