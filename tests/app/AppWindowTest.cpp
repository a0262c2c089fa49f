// The menu bar and the start-up sequence, offscreen.
#include "App.h"
#include "AppTestSupport.h"
#include "Clock.h"
#include "EditCommands.h"
#include "LocaleDateFormat.h"
#include "MainMenuBar.h"
#include "ModalRecorder.h"
#include "RoundHelpButton.h"
#include "StartUp.h"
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
    QTimer::singleShot(0, action);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

} // namespace

class AppWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempHome> home;
    std::unique_ptr<RecordingScope> recording;

private slots:
    void init()
    {
        setenv("TZ", "America/Vancouver", 1);
        tzset();
        LocaleDateFormat::SetLocale("en_US");
        home = std::make_unique<TempHome>();
        recording = std::make_unique<RecordingScope>();
    }
    void cleanup()
    {
        recording.reset();
        home.reset();
    }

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
        QCOMPARE(bar.actions().size(), 3);
        QCOMPARE(bar.actions()[0]->text(), "&File");
        QCOMPARE(bar.actions()[1]->text(), "&Edit");
        QCOMPARE(bar.actions()[2]->text(), "&Help");
        auto* m = bar.findChild<QMenu*>(QString(QTest::currentDataTag()));
        QVERIFY(m);
        QCOMPARE(m->title(), menu);
        const QList<QAction*> items = m->actions();
        QCOMPARE(items.size(), names.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
            QCOMPARE(items[i]->text(), captions[i]);
            QCOMPARE(items[i]->shortcut().toString(), shortcuts[i]);
            QVERIFY(items[i]->isEnabled() && items[i]->isVisible());
        }
    }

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
        for (int kind = 0; kind < 2; ++kind) {
            QApplication::clipboard()->setText("atlas");
            std::unique_ptr<QWidget> editor;
            if (kind == 0) {
                auto* line = new QLineEdit;
                editor.reset(line);
                line->setText("tide ");
                line->insert("current");
                line->setSelection(5, 7);
            } else {
                auto* edit = new QTextEdit;
                editor.reset(edit);
                edit->setPlainText("tide ");
                edit->moveCursor(QTextCursor::End);
                edit->insertPlainText("current");
                QTextCursor c = edit->textCursor();
                c.setPosition(5);
                c.setPosition(12, QTextCursor::KeepAnchor);
                edit->setTextCursor(c);
            }
            QVERIFY(EditCommands::Apply(editor.get(), EditCommands::Command(command)));
            const QString now = kind == 0 ? static_cast<QLineEdit*>(editor.get())->text()
                                          : static_cast<QTextEdit*>(editor.get())->toPlainText();
            QCOMPARE(now, text);
            QCOMPARE(QApplication::clipboard()->text(), clipboard);
        }
    }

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

    void startUpOpensTheWindowWithTheMenuBar()
    {
        App app;
        const auto window = StartUp::Run(app);
        QVERIFY(window->isVisible());
        QVERIFY(dynamic_cast<MainMenuBar*>(window->menuBar()));
        QVERIFY(std::filesystem::is_directory(home->appFolder()));
        QVERIFY(app.tideData);
        QCOMPARE(window->minimumWidth(), 1000);
        QCOMPARE(window->maximumHeight() - window->minimumHeight(), 230);
        QVERIFY(window->labChart->text().startsWith("Chart: "));
        QVERIFY(recording->recorder.messages.empty());
    }

    void aFailedStartStillOpensTheWindow()
    {
        std::filesystem::create_directories(home->appFolder().parent_path());
        std::ofstream(home->appFolder()) << "not a folder";
        App app;
        const auto window = StartUp::Run(app);
        QVERIFY(window->isVisible());
        const auto& messages = recording->recorder.messages;
        QCOMPARE(std::count_if(
                     messages.begin(), messages.end(), [](const RecordedMessage& m) { return m.kind == "MessageBox"; }),
            1);
        QVERIFY(messages[0].text.starts_with("Oops! App.Open\n"));
        // Without a tide table the pickers report that they have no limits.
        QCOMPARE(messages.size(), size_t(3));
        recording->recorder.messages.clear();
    }

    void helpItemsOpenTheirWindows()
    {
        App app;
        const auto window = StartUp::Run(app);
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

    void quitShortcutEndsTheProgram()
    {
        App app;
        const auto window = StartUp::Run(app);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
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
        const int code = runUntilQuit([&] { QTest::mouseClick(window->pbQuit, Qt::LeftButton); });
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(AppWindowTest)
#include "AppWindowTest.moc"
