// Every window the program opens from its main window (help, both About
// windows, the message and report windows, the date range dialog) has that
// window as its transient parent, so every compositor keeps it above it; and
// every window carries the program's icon.
#include "App.h"
#include "AppTestSupport.h"
#include "GeneralMethods.h"
#include "MainMenuBar.h"
#include "MessageBoxes.h"
#include "ModalShow.h"
#include "ProgramIcon.h"
#include "StartUp.h"
#include "winMain.h"
#include "winReportError.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

// Each test function gets its own temporary home, recording scope and started main window; cleanup
// destroys them in reverse order, the window first.
class TransientParentsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempHome> home;
    std::unique_ptr<RecordingScope> recording;
    std::unique_ptr<winMain> window;

private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        recording = std::make_unique<RecordingScope>();
        window = StartUp::Run(App::Instance());
        // The main window must be exposed so that it has the native window the transient-parent
        // checks compare against.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        recording.reset();
        home.reset();
    }

    void modalWindows_data()
    {
        // Each row pairs a way of opening a window from the main window with the class name of the
        // one dialog it must show.
        QTest::addColumn<std::function<void(winMain&)>>("open");
        QTest::addColumn<QString>("className");
        // Wraps a pointer to one of the menu bar's actions as an opener that triggers that action
        // in the given window.
        const auto menu = [](QAction* MainMenuBar::*item) {
            return std::function<void(winMain&)>(
                [item](winMain& w) { (dynamic_cast<MainMenuBar*>(w.menuWidget())->*item)->trigger(); });
        };
        QTest::newRow("Help") << menu(&MainMenuBar::HelpShowHelp) << "winHelpHTML";
        QTest::newRow("AboutTideData") << menu(&MainMenuBar::HelpAboutTideData) << "winAbout";
        QTest::newRow("AboutKorvale") << menu(&MainMenuBar::HelpAboutKorvale) << "winAbout";
        QTest::newRow("DateRange") << std::function<void(winMain&)>([](winMain& w) { w.pbPrint->click(); })
                                   << "winDateRange";
        QTest::newRow("ShowText") << std::function<void(winMain&)>([](winMain&) {
            GeneralMethods::ShowText("Chart 26", "Text");
        }) << "winShowText";
        QTest::newRow("Explanation") << std::function<void(winMain&)>([](winMain&) {
            GeneralMethods::ShowExplanation("Why", "Explanation");
        }) << "winExplain";
        QTest::newRow("LogicError") << std::function<void(winMain&)>([](winMain&) {
            GeneralMethods::ShowLogicError("Wrong", "Logic");
        }) << "winLogicError";
        QTest::newRow("MessageBox") << std::function<void(winMain&)>([](winMain&) { MessageBoxes::ShowOk("Note"); })
                                    << "QMessageBox";
    }
    void modalWindows()
    {
        QFETCH(std::function<void(winMain&)>, open);
        QFETCH(QString, className);
        QStringList opened;
        // The hook sees each modal dialog before it is shown, appends its class name, then one
        // entry for each rule it breaks; returning Rejected closes it at once.
        const ModalShow::ScopedHook hook([&](QDialog& dialog) {
            opened << QString::fromLatin1(dialog.metaObject()->className());
            // winId creates the native window now, so windowHandle and its transient parent can be
            // read without showing the dialog.
            dialog.winId(); // the native window, as a show makes it
            if (dialog.parentWidget() != window.get())
                opened << QStringLiteral("parent is not the main window");
            if (!dialog.windowHandle() || dialog.windowHandle()->transientParent() != window->windowHandle())
                opened << QStringLiteral("not transient for the main window");
            if (!dialog.isWindow())
                opened << QStringLiteral("not a window of its own");
            // Equal cache keys mean the dialog uses the application's own icon, not just one that
            // looks the same.
            if (dialog.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
                opened << QStringLiteral("not the program's icon");
            return int(QDialog::Rejected);
        });
        open(*window);
        // A single entry equal to the class name proves that exactly one dialog opened and that it
        // kept every rule.
        QCOMPARE(opened, QStringList { className });
    }

    void reportWindow()
    {
        auto* report = new winReportError(QStringLiteral("report"));
        QVERIFY(report->Built());
        // Not owned by its opener: it stays when the opener closes.
        QCOMPARE(report->parentWidget(), nullptr);
        QVERIFY(report->windowHandle());
        QCOMPARE(report->windowHandle()->transientParent(), window->windowHandle());
        report->close();
    }

    void programIcon()
    {
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // The icon must also yield a non-empty 48 by 48 pixmap.
        QVERIFY(!ProgramIcon::Icon().pixmap(48, 48).isNull());
    }
};

QTEST_MAIN(TransientParentsTest)
#include "TransientParentsTest.moc"
