// Opens the program's main window on a desktop of a given kind, for looking
// at it (not a test; see desktop_screenshots.sh):
//   main_window_show default|dark|12pt|14pt|sheet12pt [date-range]
// "dark" sets a dark theme's palette, "12pt" and "14pt" the desktop font,
// "sheet12pt" a style sheet at 12 points; "date-range" opens the date range
// dialog over the window too. It stays open until closed.
#include "App.h"
#include "PdfPrint.h"
#include "StartUp.h"
#include "winDateRange.h"
#include "winMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xEE, 0xEE, 0xEE);
    for (auto [role, colour] : { std::pair { QPalette::Window, window }, { QPalette::WindowText, text },
             { QPalette::Base, base }, { QPalette::AlternateBase, QColor(0x42, 0x42, 0x42) }, { QPalette::Text, text },
             { QPalette::Button, window }, { QPalette::ButtonText, text },
             { QPalette::Highlight, QColor(0x2A, 0x82, 0xDA) }, { QPalette::HighlightedText, QColor(Qt::white) },
             { QPalette::Light, QColor(0x50, 0x50, 0x50) }, { QPalette::Mid, QColor(0x30, 0x30, 0x30) },
             { QPalette::Dark, QColor(0x20, 0x20, 0x20) } })
        p.setColor(role, colour);
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("default");
    if (kind == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());
    if (kind.endsWith(QLatin1String("pt")) && !kind.startsWith(QLatin1String("sheet"))) {
        QFont font = QApplication::font();
        font.setPointSize(kind.left(2).toInt());
        QApplication::setFont(font);
    }
    if (kind == QLatin1String("sheet12pt"))
        app.setStyleSheet(QStringLiteral("QWidget { font-size: 12pt; }"));
    const auto window = StartUp::Run(App::Instance());
    window->pbNow->click();
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("date-range")) {
        auto* dialog = new winDateRange(*window, window.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(300, dialog, [dialog] { dialog->show(); });
    }
    return app.exec();
}
