// The program's menu bar: File with Quit, Edit with the standard editing
// commands, which act on the text control that has the focus, View with the
// Day Plan and the atlas chart of the chooser's minute, and Help with the
// help window, the guide to reading the charts and the two About windows.
// The shortcuts written "Cmd+" elsewhere are Ctrl+ here.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

class MainMenuBar : public QMenuBar {
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    QMenu* FileMenu;
    QAction* FileQuit;

    QMenu* EditMenu;
    QAction* EditUndo;
    QAction* EditSeparator1;
    QAction* EditCut;
    QAction* EditCopy;
    QAction* EditPaste;
    QAction* EditClear;
    QAction* EditSeparator2;
    QAction* EditSelectAll;

    QMenu* ViewMenu;
    QAction* ViewDayPlan;
    QAction* ViewAtlasChart;

    QMenu* HelpMenu;
    QAction* HelpShowHelp;
    QAction* HelpReadingCharts;
    QAction* HelpAboutTideData;
    QAction* HelpAboutKorvale;
};
