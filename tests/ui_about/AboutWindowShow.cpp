// Opens one About window for looking at it (not a test; see screenshot.sh):
//   about_window_show tide|program
// It stays open until closed.
#include "AboutTexts.h"
#include "EmbeddedTexts.h"
#include "TideTable.h"
#include "winAbout.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool tide = argc < 2 || QString::fromLocal8Bit(argv[1]) == "tide";
    const auto table = TideTable::Load(TIDE_TEXT);
    winAbout window(tide ? "winAboutTideData" : "winAboutKorvale",
        tide ? "About the Tide Data" : "About Korvale Tidal Currents",
        tide ? AboutTexts::TideData(table.get(), AboutTexts::AccuracySummary(ACCURACY_REPORT))
             : AboutTexts::Program(KORVALE_VERSION));
    window.AdjustWindowSize();
    window.show(); // not modal here: nothing else is open
    return app.exec();
}
