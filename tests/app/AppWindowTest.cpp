// The menu bar and the start-up sequence, offscreen.
#include "App.h"
#include "AppTestSupport.h"
#include "ChartGridModel.h"
#include "ChartGridView.h"
#include "Clock.h"
#include "DateTimeChooser.h"
#include "DayPlan.h"
#include "EditCommands.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "MainMenuBar.h"
#include "ModalRecorder.h"
#include "RoundHelpButton.h"
#include "StartUp.h"
#include "winDayPlan.h"
#include "winMain.h"
#include "winReportError.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fstream>

namespace {

// Runs the event loop until something quits it; a failed quit ends it with
// 99 after a generous bound instead of hanging the test run.
int runUntilQuit(std::function<void()> action)
{
    // The action is queued with a zero delay so it runs only once exec has started the event loop;
    // a quit it causes then ends this very loop instead of arriving before any loop runs.
    QTimer::singleShot(0, action);
    // The safety bound: if nothing has quit the loop after ten seconds, exec returns 99, and the
    // callers' comparisons with 0 report that as a failure.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row, so
// every test starts up in a fresh temporary home with its own recording scope.
class AppWindowTest : public QObject {
    Q_OBJECT

private:
    // Made anew in init; its constructor points HOME at a new folder and resets the help
    // dictionary and the tide table.
    std::unique_ptr<TempHome> home;
    // Its recorder.messages holds the reports raised during a test; most tests require it to be
    // empty at the end.
    std::unique_ptr<RecordingScope> recording;

private slots:
    void init()
    {
        // A fixed zone and locale keep the chooser's dates and the day plan's minutes the same on
        // every machine; tzset makes the C library read the new TZ.
        setenv("TZ", "America/Vancouver", 1);
        tzset();
        LocaleDateFormat::SetLocale("en_US");
        // Made after the zone is set, so the start-up under test sees both the zone and an empty
        // home.
        home = std::make_unique<TempHome>();
        recording = std::make_unique<RecordingScope>();
    }
    // Teardown runs in the reverse order of init: the recording scope ends before the temporary
    // folder is removed.
    void cleanup()
    {
        recording.reset();
        home.reset();
    }

    // Each row's tag is also the object name of its QMenu, since menuItems finds the menu by the
    // current data tag. An empty caption marks a separator, and an empty shortcut means none.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::newRow("FileMenu") << "&File" << QStringList { "FileQuit" } << QStringList { "&Quit" }
                                  << QStringList { "Ctrl+Q" };
        QTest::newRow("EditMenu") << "&Edit"
                                  << QStringList { "EditUndo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste",
                                         "EditClear", "EditSeparator2", "EditSelectAll" }
                                  << QStringList { "&Undo", "", "Cu&t", "&Copy", "&Paste", "&Delete", "",
                                         "Select &All" }
                                  << QStringList { "Ctrl+Z", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "Ctrl+A" };
        QTest::newRow("ViewMenu") << "&View" << QStringList { "ViewDayPlan", "ViewAtlasChart" }
                                  << QStringList { "&Day Plan", "&Atlas Chart" } << QStringList { "Ctrl+D", "" };
        QTest::newRow("HelpMenu") << "&Help"
                                  << QStringList { "HelpShowHelp", "HelpReadingCharts", "HelpAboutTideData",
                                         "HelpAboutKorvale" }
                                  << QStringList { "Korvale Tidal Currents &Help", "&Reading the Charts",
                                         "About the &Tide Data", "&About Korvale Tidal Currents" }
                                  << QStringList { "F1", "", "", "" };
    }

    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);
        MainMenuBar bar;
        // The four top-level menus are checked again in every row, in order File, Edit, View,
        // Help.
        QCOMPARE(bar.actions().size(), 4);
        QCOMPARE(bar.actions()[0]->text(), "&File");
        QCOMPARE(bar.actions()[1]->text(), "&Edit");
        QCOMPARE(bar.actions()[2]->text(), "&View");
        QCOMPARE(bar.actions()[3]->text(), "&Help");
        // The lookup relies on the row tags matching the menus' object names; a renamed menu fails
        // here.
        auto* m = bar.findChild<QMenu*>(QString(QTest::currentDataTag()));
        QVERIFY(m);
        QCOMPARE(m->title(), menu);
        const QList<QAction*> items = m->actions();
        QCOMPARE(items.size(), names.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            // A separator is expected exactly where the caption list has an empty string.
            QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
            QCOMPARE(items[i]->text(), captions[i]);
            QCOMPARE(items[i]->shortcut().toString(), shortcuts[i]);
            // Every item, separators included, must be both enabled and visible.
            QVERIFY(items[i]->isEnabled() && items[i]->isVisible());
        }
    }

    // Start: "tide current" with "current" selected and "atlas" on the clipboard. Cut gives "tide
    // " and puts "current" on the clipboard; Delete gives "tide " and leaves "atlas"; Undo reverts
    // the insertion of "current".
    void editCommandsActOnTheFocusedText_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        using C = EditCommands::Command;
        // "tide current" with "current" selected; the clipboard starts with "atlas".
        QTest::newRow("cut") << int(C::Cut) << "tide "
                             << "current";
        QTest::newRow("copy") << int(C::Copy) << "tide current"
                              << "current";
        QTest::newRow("paste") << int(C::Paste) << "tide atlas"
                               << "atlas";
        QTest::newRow("delete") << int(C::Delete) << "tide "
                                << "atlas";
        QTest::newRow("undo") << int(C::Undo) << "tide "
                              << "atlas";
    }

    void editCommandsActOnTheFocusedText()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        // The same command is checked on a QLineEdit (kind 0) and a QTextEdit (kind 1); the
        // clipboard is reset on each pass so the first pass cannot affect the second.
        for (int kind = 0; kind < 2; ++kind) {
            QApplication::clipboard()->setText("atlas");
            std::unique_ptr<QWidget> editor;
            if (kind == 0) {
                auto* line = new QLineEdit;
                editor.reset(line);
                // The text is built in two steps: setText leaves no undo history, so the later
                // insert is the single edit Undo can revert, giving "tide ".
                line->setText("tide ");
                line->insert("current");
                // A selection from position 5 that is 7 characters long covers exactly "current".
                line->setSelection(5, 7);
            } else {
                auto* edit = new QTextEdit;
                editor.reset(edit);
                // As with the line edit, setPlainText starts a fresh undo history; moving the
                // cursor to the end makes the insert append.
                edit->setPlainText("tide ");
                edit->moveCursor(QTextCursor::End);
                edit->insertPlainText("current");
                QTextCursor c = edit->textCursor();
                // The anchor at 5 and the position at 12 select the same seven characters as the
                // line edit's selection.
                c.setPosition(5);
                c.setPosition(12, QTextCursor::KeepAnchor);
                edit->setTextCursor(c);
            }
            // Apply returns true when it handled the widget; the text is then read back through
            // the type that matches kind.
            QVERIFY(EditCommands::Apply(editor.get(), EditCommands::Command(command)));
            const QString now = kind == 0 ? static_cast<QLineEdit*>(editor.get())->text()
                                          : static_cast<QTextEdit*>(editor.get())->toPlainText();
            QCOMPARE(now, text);
            QCOMPARE(QApplication::clipboard()->text(), clipboard);
        }
    }

    // Apply reports true for a read-only edit even when nothing changes: Cut leaves "fixed" in
    // place while Copy still copies it. A selectable QLabel handles Select All and Copy, while a
    // button or a null widget yields false.
    void editCommandsSpareReadOnlyTextAndOtherControls()
    {
        QLineEdit line("fixed");
        line.setReadOnly(true);
        line.selectAll();
        QApplication::clipboard()->setText("atlas");
        QVERIFY(EditCommands::Apply(&line, EditCommands::Command::Cut));
        QCOMPARE(line.text(), "fixed");
        QVERIFY(EditCommands::Apply(&line, EditCommands::Command::Copy));
        QCOMPARE(QApplication::clipboard()->text(), "fixed");

        QLabel label("selectable report");
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        QVERIFY(EditCommands::Apply(&label, EditCommands::Command::SelectAll));
        QVERIFY(EditCommands::Apply(&label, EditCommands::Command::Copy));
        QCOMPARE(QApplication::clipboard()->text(), "selectable report");

        QPushButton button("Now");
        QVERIFY(!EditCommands::Apply(&button, EditCommands::Command::Paste));
        QVERIFY(!EditCommands::Apply(nullptr, EditCommands::Command::Paste));
    }

    // A plain start-up shows the window with the menu bar, creates the application folder below
    // the temporary home, and loads tide data, all without any report.
    void startUpOpensTheWindowWithTheMenuBar()
    {
        App app;
        const auto window = StartUp::Run(app);
        QVERIFY(window->isVisible());
        QVERIFY(dynamic_cast<MainMenuBar*>(window->menuBar()));
        QVERIFY(std::filesystem::is_directory(home->appFolder()));
        QVERIFY(app.tideData);
        QCOMPARE(window->minimumWidth(), 1000);
        // The window may grow in height only by exactly 230 pixels above its minimum.
        QCOMPARE(window->maximumHeight() - window->minimumHeight(), 230);
        QVERIFY(window->labChart->text().startsWith("Chart: "));
        QVERIFY(recording->recorder.messages.empty());
    }

    // Two ways to make creating the data folder fail: a regular file standing at the folder's
    // path, or a data home below /proc.
    void anUnwritableDataFolderStillGivesChartNumbers_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a file where the folder belongs") << "file";
        // Even root cannot make a folder there.
        QTest::newRow("a data home in /proc") << "proc";
    }

    void anUnwritableDataFolderStillGivesChartNumbers()
    {
        QFETCH(QString, where);
        if (where == "file") {
            // The parent folders are created first so that the file can be written at the
            // application folder's own path.
            std::filesystem::create_directories(home->appFolder().parent_path());
            std::ofstream(home->appFolder()) << "not a folder";
        } else {
            // TempHome unset XDG_DATA_HOME, so this value affects only this start-up; it is unset
            // again right after.
            setenv("XDG_DATA_HOME", "/proc/korvale-cannot-be-made", 1);
        }
        // Four weeks the published table covers, whichever table the build carries.
        Clock::SetSource([] { return Clock::Instant(std::chrono::sys_days(std::chrono::year(2026) / 7 / 1)); });
        App app;
        const auto window = StartUp::Run(app);
        // The clock and the environment are restored before any check, because a failing QVERIFY
        // returns at once and would otherwise leave them set for later tests.
        Clock::SetSource({});
        unsetenv("XDG_DATA_HOME");
        QVERIFY(window->isVisible());
        const auto& messages = recording->recorder.messages;
        // Exactly one report is expected: the failure from App.Open, and no others.
        QCOMPARE(messages.size(), size_t(1));
        QVERIFY(messages[0].text.starts_with("Oops! App.Open\n"));
        recording->recorder.messages.clear();
        // The help and the table loaded all the same: the grid of today's
        // four weeks holds chart numbers, and the help has its topics.
        QVERIFY(Help::helpDict.has_value());
        const ChartGridModel& grid = window->lbCurrentChart->Model();
        // Rows 0 to 27 are the 28 days and columns 1 to 24 are checked (column 0 is not); every
        // one of the 672 cells must parse as a whole number from 1 to 43.
        int charts = 0;
        for (int row = 0; row < 28; ++row)
            for (int column = 1; column <= 24; ++column) {
                bool number = false;
                const int chart = grid.Cell(row, column).toInt(&number);
                charts += number && chart >= 1 && chart <= 43;
            }
        QCOMPARE(charts, 28 * 24);
    }

    // The recorder's callback gives Rejected as each modal dialog's result, so no dialog waits,
    // and it notes the parent of the charts guide.
    void helpItemsOpenTheirWindows()
    {
        App app;
        const auto window = StartUp::Run(app);
        // Shortcuts such as F1 need an active window, so one is set and then awaited.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget* guideParent = nullptr;
        ModalRecorder recorder([&](QDialog& d) {
            if (d.windowTitle() == "Reading the Charts")
                guideParent = d.parentWidget();
            return int(QDialog::Rejected);
        });
        // F1 and the menu item open the help the round help button opens.
        QTest::mouseClick(window->pbHelp, Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* bar = static_cast<MainMenuBar*>(window->menuBar());
        bar->HelpShowHelp->trigger();
        bar->HelpReadingCharts->trigger();
        bar->HelpAboutTideData->trigger();
        bar->HelpAboutKorvale->trigger();
        // Six dialogs, in order: the round button, F1 and Help each open the help, then Reading
        // the Charts, About the Tide Data and About Korvale.
        QCOMPARE(recorder.dialogs.size(), size_t(6));
        const QString helpTitle = recorder.dialogs[0].title;
        QVERIFY(!helpTitle.isEmpty());
        QCOMPARE(recorder.dialogs[1].title, helpTitle);
        QCOMPARE(recorder.dialogs[2].title, helpTitle);
        QCOMPARE(recorder.dialogs[3].title, QString("Reading the Charts"));
        QCOMPARE(guideParent, window.get()); // transient for the main window
        QCOMPARE(recorder.dialogs[4].title, QString("About the Tide Data"));
        QCOMPARE(recorder.dialogs[5].title, QString("About Korvale Tidal Currents"));
        QVERIFY(recording->recorder.messages.empty());
    }

    void dayPlanOpensForTheChoosersDay()
    {
        App app;
        const auto window = StartUp::Run(app);
        // The application's active window, set here at once: shortcuts need
        // one, and waiting for the platform to activate the window can outlast
        // any fixed wait on a loaded machine. The key goes to the window's own
        // focus child, the widget a desktop would send it to.
        QApplication::setActiveWindow(window.get());
        QCOMPARE(QApplication::activeWindow(), window.get());
        QVERIFY(window->focusWidget());
        // The chooser is set to 15:30 on 1 July 2026; Ctrl+D must open the plan for that day,
        // marking that minute.
        window->dtpAny->SetValue(QDateTime(QDate(2026, 7, 1), QTime(15, 30)));
        QTest::keyClick(window->focusWidget(), Qt::Key_D, Qt::ControlModifier);
        QPointer<winDayPlan> plan = DayPlan::Current();
        QVERIFY(plan && plan->isVisible());
        QCOMPARE(plan->windowTitle(), QString("Day Plan"));
        QVERIFY(!plan->isModal());
        QCOMPARE(plan->parentWidget(), window.get());
        QCOMPARE(plan->Day(), (PlanDays::Date { 2026, 7, 1 }));
        // The marked minute is the chooser's value counted in minutes since 2000, as LocalDays
        // gives it.
        QCOMPARE(plan->MarkedMinute(), LocalDays::MinutesSince2000(window->dtpAny->Value()));
        // Asked again, the same window shows the chooser's new day.
        window->dtpAny->SetValue(QDateTime(QDate(2026, 3, 8), QTime(9, 0)));
        static_cast<MainMenuBar*>(window->menuBar())->ViewDayPlan->trigger();
        // A second request reuses the open plan window and moves it to the chooser's new day
        // instead of opening another.
        QCOMPARE(DayPlan::Current(), plan.data());
        QCOMPARE(plan->Day(), (PlanDays::Date { 2026, 3, 8 }));
        plan->close();
        // The QPointer becomes null once the closed window is deleted, which may happen later, so
        // QTRY_VERIFY keeps waiting for it.
        QTRY_VERIFY(!plan);
        QVERIFY(recording->recorder.messages.empty());
    }

    void atlasChartOpensOneWindowBesideTheMainWindow()
    {
        App app;
        const auto window = StartUp::Run(app);
        auto* bar = static_cast<MainMenuBar*>(window->menuBar());
        // The action is triggered twice, and only one atlas window may result.
        bar->ViewAtlasChart->trigger();
        bar->ViewAtlasChart->trigger();
        const auto atlas = window->findChildren<QWidget*>(QStringLiteral("winAtlasChart"));
        QCOMPARE(atlas.size(), 1);
        QVERIFY(atlas[0]->isWindow() && atlas[0]->isVisible());
        QCOMPARE(atlas[0]->windowTitle(), QStringLiteral("Atlas Chart"));
        QCOMPARE(atlas[0]->windowModality(), Qt::NonModal);
        // It follows the main window's chooser.
        const QString chart = window->labChart->text().mid(QStringLiteral("Chart: ").size());
        QCOMPARE(
            atlas[0]->findChild<QLabel*>(QStringLiteral("labChartPages"))->text(), QStringLiteral("Chart ") + chart);
        atlas[0]->close();
        QVERIFY(recording->recorder.messages.empty());
    }

    void quitShortcutEndsTheProgram()
    {
        App app;
        const auto window = StartUp::Run(app);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Ctrl+Q must quit the loop with code 0; the runUntilQuit bound would give 99 instead.
        const int code = runUntilQuit([&] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(code, 0);
    }

    void menuShortcutsWorkFromEveryWindow()
    {
        App app;
        const auto window = StartUp::Run(app);
        // A report window in front: Ctrl+Q still quits.
        QPointer<winReportError> report = new winReportError("std::runtime_error in Help.ShowHelp");
        QApplication::setActiveWindow(report);
        QVERIFY(QTest::qWaitForWindowActive(report));
        const int code = runUntilQuit([&] { QTest::keyClick(report, Qt::Key_Q, Qt::ControlModifier); });
        if (report)
            report->close();
        QCOMPARE(code, 0);
        // So do the Edit shortcuts.
        for (QAction* action : window->menuBar()->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
    }

    void quitButtonEndsTheProgram()
    {
        App app;
        const auto window = StartUp::Run(app);
        // The Quit button must also end the loop with code 0.
        const int code = runUntilQuit([&] { QTest::mouseClick(window->pbQuit, Qt::LeftButton); });
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(AppWindowTest)
#include "AppWindowTest.moc"
