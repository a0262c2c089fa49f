// Opens the Day Plan window for looking at it (not a test; see screenshot.sh):
//   dayplan_window_show "YYYY-MM-DD HH:MM" [dark]
// The minute is local time (TZ); "dark" gives the application a dark palette.
// It stays open until closed.
#include "DayPlan.h"
#include "EmbeddedTexts.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "winDayPlan.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == "dark") {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    LocaleDateFormat::SetLocale("en_US");
    TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    const QDateTime picked = QDateTime::fromString(
        QString::fromLocal8Bit(argc > 1 ? argv[1] : "2026-07-01 15:30"), QStringLiteral("yyyy-MM-dd HH:mm"));
    DayPlan::Show(nullptr, LocalDays::MinutesSince2000(picked));
    return app.exec();
}
