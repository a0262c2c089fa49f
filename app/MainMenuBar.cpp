/*
 * Builds the menu bar. Each entry comes from item(), which names the action and gives it an
 * application-wide shortcut. The wrappers then connect its triggered signal to a show function, or
 * to EditCommands::Apply on whatever widget has the focus when the item fires. The atlas chart and
 * reading-guide items depend on the window the bar is finally installed in, so they look that
 * window up only when they fire.
 */
#include "MainMenuBar.h"

#include "About.h"
#include "AtlasChart.h"
#include "DayPlan.h"
#include "EditCommands.h"
#include "Help.h"
#include "ReadingGuide.h"
#include "winMain.h"

#include <QApplication>
#include <QMenu>

namespace {

// An empty shortcut string means no shortcut, and the action keeps its default shortcut context.
QAction* item(QMenu* menu, const char* name, const char* caption, const char* shortcut)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    // The object name lets an action be found by name with findChild.
    action->setObjectName(QString::fromLatin1(name));
    if (*shortcut) {
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // Also while another window of the program, a report say, is active.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

QAction* separator(QMenu* menu, const char* name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// An item that opens a window: a modal one's show returns when it is
// closed, the Day Plan's at once.
QAction* showItem(QMenu* menu, const char* name, const char* caption, const char* shortcut, void (*show)())
{
    QAction* action = item(menu, name, caption, shortcut);
    // Using the menu as the context object ends the connection when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, show);
    return action;
}

QAction* editItem(
    QMenu* menu, const char* name, const char* caption, const char* shortcut, EditCommands::Command command)
{
    QAction* action = item(menu, name, caption, shortcut);
    // The focus widget is read when the item fires. When it is no text control, Apply's false is
    // ignored and the command does nothing.
    QObject::connect(
        action, &QAction::triggered, menu, [command] { EditCommands::Apply(QApplication::focusWidget(), command); });
    return action;
}

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    using EditCommands::Command;
    setObjectName(QStringLiteral("MainMenuBar"));

    FileMenu = addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileQuit = item(FileMenu, "FileQuit", "&Quit", "Ctrl+Q");
    // With QuitRole, Qt may move the item into the platform's application menu where there is one.
    FileQuit->setMenuRole(QAction::QuitRole);
    // Queued, so quit runs once control is back in the event loop rather than inside the menu's
    // own signal emission.
    connect(FileQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    EditMenu = addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditUndo = editItem(EditMenu, "EditUndo", "&Undo", "Ctrl+Z", Command::Undo);
    EditSeparator1 = separator(EditMenu, "EditSeparator1");
    EditCut = editItem(EditMenu, "EditCut", "Cu&t", "Ctrl+X", Command::Cut);
    EditCopy = editItem(EditMenu, "EditCopy", "&Copy", "Ctrl+C", Command::Copy);
    EditPaste = editItem(EditMenu, "EditPaste", "&Paste", "Ctrl+V", Command::Paste);
    EditClear = editItem(EditMenu, "EditClear", "&Delete", "", Command::Delete);
    EditSeparator2 = separator(EditMenu, "EditSeparator2");
    EditSelectAll = editItem(EditMenu, "EditSelectAll", "Select &All", "Ctrl+A", Command::SelectAll);

    ViewMenu = addMenu(QStringLiteral("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    ViewDayPlan = showItem(ViewMenu, "ViewDayPlan", "&Day Plan", "Ctrl+D", DayPlan::ShowFromMainWindow);
    ViewAtlasChart = item(ViewMenu, "ViewAtlasChart", "&Atlas Chart", "");
    // window() is the bar's top-level widget. Until the bar is installed in a winMain the cast
    // fails and the item does nothing; after that it opens the chart for the main window's dtpAny.
    connect(ViewAtlasChart, &QAction::triggered, this, [this] {
        if (auto* main = qobject_cast<winMain*>(window()))
            AtlasChart::Show(main, main->dtpAny);
    });

    HelpMenu = addMenu(QStringLiteral("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    // The same help as the main window's round help button.
    HelpShowHelp = showItem(HelpMenu, "HelpShowHelp", "Korvale Tidal Currents &Help", "F1", [] { Help::ShowHelp(1); });
    HelpReadingCharts = item(HelpMenu, "HelpReadingCharts", "&Reading the Charts", "");
    // In front of the main window once the bar is installed there.
    connect(HelpReadingCharts, &QAction::triggered, this,
        [this] { ReadingGuide::Show(window() != this ? window() : nullptr); });
    HelpAboutTideData = showItem(HelpMenu, "HelpAboutTideData", "About the &Tide Data", "", About::ShowTideData);
    HelpAboutKorvale = showItem(HelpMenu, "HelpAboutKorvale", "&About Korvale Tidal Currents", "", About::ShowProgram);
}
