// Opens one of the windows for a look at the real thing (not a test):
//   ui_errors_showcase logic|explain|text|report
// Run it under Xvfb and take a screenshot; it stays open until closed.
#include "ErrorHandling.h"
#include "WindowReporter.h"
#include "winExplain.h"
#include "winLogicError.h"
#include "winShowText.h"

#include <QApplication>

#include <memory>
#include <stdexcept>

namespace {

const char* kText = "Int1Dou1Array.Get1 was asked for row 12, but the table has rows 0 to 9 only.\n\n"
                    "The result is -99999.";

std::unique_ptr<MessageWindow> messageWindow(const QString& which)
{
    if (which == "explain")
        return std::make_unique<winExplain>();
    if (which == "text")
        return std::make_unique<winShowText>();
    return std::make_unique<winLogicError>();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BindWindowReporter();
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("logic");
    if (which == "report") {
        ErrorHandling::HandleException(std::out_of_range("Row 12 is outside the table"),
            "Int1Dou1Array.Get1\n\nCLASS: Int1Dou1Array\nMETHOD: Get1");
        return app.exec();
    }
    const auto window = messageWindow(which);
    window->SetText(QString::fromUtf8(kText));
    window->setWindowTitle(QStringLiteral("Index Out Of Bounds"));
    window->AdjustWindowSize();
    window->show(); // not modal here: nothing else is open
    return app.exec();
}
