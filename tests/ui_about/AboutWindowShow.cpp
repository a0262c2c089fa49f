// Opens one About window, or the guide in the same kind of window, for
// looking at it (not a test; see screenshot.sh):
//   about_window_show tide|program|guide
// It stays open until closed.
#include "AboutTexts.h"
#include "EmbeddedTexts.h"
#include "GuideText.h"
#include "TideTable.h"
#include "winAbout.h"

#include <QApplication>
#include <QPalette>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // KORVALE_SHOW_DARK=1: a dark theme's colours, to see the window under one.
    if (qEnvironmentVariableIntValue("KORVALE_SHOW_DARK")) {
        QApplication::setStyle("Fusion");
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Link, QColor(0x7a, 0xb8, 0xff));
        QApplication::setPalette(dark);
    }
    const QString which = argc < 2 ? QStringLiteral("tide") : QString::fromLocal8Bit(argv[1]);
    const auto table = TideTable::Load(TIDE_TEXT);
    if (which == "guide") {
        winAbout guide("winReadingTheCharts", "Reading the Charts",
            GuideText::FromText(READING_GUIDE, AboutTexts::ChartNumbersEnd(table.get())));
        guide.AdjustWindowSize();
        guide.show();
        return app.exec();
    }
    const bool tide = which == "tide";
    winAbout window(tide ? "winAboutTideData" : "winAboutKorvale",
        tide ? "About the Tide Data" : "About Korvale Tidal Currents",
        tide ? AboutTexts::TideData(table.get(), AboutTexts::AccuracySummary(ACCURACY_REPORT))
             : AboutTexts::Program(KORVALE_VERSION));
    window.AdjustWindowSize();
    window.show(); // not modal here: nothing else is open
    return app.exec();
}
