/*
 * Builds a top-level report window for one message and shows it from its constructor. Building and
 * showing run inside one try block; a throw from either is passed to the central exception handler
 * with a context naming the place, the exception type, its error code and its message, and Built()
 * then stays false.
 */
#include "winReportError.h"

#include "EdgeLocks.h"
#include "FaultPoint.h"
#include "Guard.h"
#include "OpenerWindow.h"
#include "RuntimeExceptionExtension.h"
#include "SizingEnvironment.h"

#include <QLabel>
#include <QStyle>

namespace {

constexpr QSize kDesignSize(424, 200);

// A failing report window reports itself through the central handler; its
// context also names the failure, since no report window may show it.
void reportOwnFailure(const std::exception& e)
{
    const Place place = Place::windowMethod("winReportError", "Constructor");
    const std::string context = place.centralContext() + "\nTYPE: " + RuntimeExceptionExtension::Type(e)
        + "\nERROR CODE: " + std::to_string(RuntimeExceptionExtension::ErrorNumber(e)) + "\nERROR MESSAGE: " + e.what();
    // This runs only inside the constructor's catch block, so the bare throw rethrows the
    // exception caught there when the central handler does not accept it.
    if (!reporter().HandleException(e, context))
        throw;
    reporter().DebugLog(place.centralLogLine());
}

} // namespace

winReportError::winReportError(const QString& message)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    try {
        build(message);
        show();
        // Set only after both build and show have returned, so a throw from either leaves Built()
        // false.
        built_ = true;
    } catch (const std::exception& e) {
        reportOwnFailure(e);
    }
}

void winReportError::build(const QString& message)
{
    FaultPoint::Hit("winReportError.Constructor");
    setObjectName(QStringLiteral("winReportError"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Oops! Error Message"));
    setMinimumSize(200, 100);
    setMaximumSize(600, 600);

    labMessage_ = new QLabel(QStringLiteral("The error message"), this);
    labMessage_->setObjectName(QStringLiteral("labMessage"));
    // The label fills the design size with 20-unit margins on every side: 20 + 384 + 20 = 424 wide
    // and 20 + 160 + 20 = 200 high.
    labMessage_->setGeometry(20, 20, 384, 160);
    labMessage_->setTextFormat(Qt::PlainText);
    labMessage_->setWordWrap(true);
    labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    locks_ = new EdgeLocker(this, kDesignSize);
    locks_->Lock(labMessage_, EdgeLocks::Left | EdgeLocks::Top | EdgeLocks::Right | EdgeLocks::Bottom);

    labMessage_->setText(message);
    // alignedRect centres a 424 x 200 rectangle inside the available area that SizingEnvironment
    // reports.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kDesignSize, SizingEnvironment::AvailableArea()));
    OpenerWindow::KeepAbove(*this);
}
