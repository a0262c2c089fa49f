// Opens the "Atlas Chart" window on a generated atlas for looking at it (not
// a test; see screenshot.sh):
//   atlas_window_show FOLDER [dark|12pt]
// writes the atlas into FOLDER, remembers it in the settings under HOME and
// follows a chooser set to 2026-07-01 15:30. "dark" gives the application a
// dark palette, as a dark desktop theme does; "12pt" a 12 point font. It
// stays open until closed.
#include "AtlasChart.h"
#include "AtlasIndexing.h"
#include "AtlasMaker.h"
#include "AtlasSettings.h"
#include "DateTimeChooser.h"
#include "EmbeddedTexts.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <iostream>

namespace {

void darken(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(55, 55, 58));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 190));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    app.setPalette(dark);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: atlas_window_show FOLDER [dark|12pt]\n";
        return 2;
    }
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dark"))
        darken(app);
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("12pt")) {
        QFont font = QApplication::font();
        font.setPointSize(12);
        QApplication::setFont(font);
    }
    TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    const std::string atlas = std::string(argv[1]) + "/atlas.pdf";
    AtlasMaker::WriteTextAtlas(atlas);
    std::string error;
    if (!AtlasSettings::Save(AtlasIndexing::Index(atlas), error)) {
        std::cerr << error << "\n";
        return 1;
    }
    QWidget main;
    main.setWindowTitle(QStringLiteral("Korvale Tidal Currents"));
    DateTimeChooser chooser(&main);
    chooser.SetLimits(QDateTime(QDate(2021, 6, 5), QTime(0, 0)), QDateTime(QDate(2027, 4, 29), QTime(0, 0)));
    chooser.SetValue(QDateTime(QDate(2026, 7, 1), QTime(15, 30)));
    main.resize(320, 180);
    main.move(1100, 20);
    main.show();
    AtlasChart::Show(&main, &chooser);
    return app.exec();
}
