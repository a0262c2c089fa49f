/*
 * Drives ErrorHandling::HandleException and checks the non-modal winReportError windows it opens,
 * which are found by scanning the visible top-level widgets. BoxRecorder puts a ModalRecorder in
 * place that accepts every modal dialog and keeps each message box's text, so any fallback to a
 * box shows up as recorded text. The WorkedExample member fixes text measuring and a 1440 x 900
 * screen for every test, which makes window geometry predictable. cleanup closes the open reports
 * and runs pending deferred deletes, so each test starts with no report windows. FaultPoint scopes
 * make named points fail, and WindowReporter with ScopedReporter binds the window-based reporter
 * for the tests that need it.
 */
#include "ErrorHandling.h"
#include "FaultPoint.h"
#include "ModalRecorder.h"
#include "RecordingReporter.h"
#include "WindowReporter.h"
#include "WorkedExample.h"
#include "winReportError.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <system_error>

namespace {

// Only visible windows count. A closed report can still exist until its deferred deletion runs,
// and it must not be counted as open.
QList<winReportError*> openReports()
{
    QList<winReportError*> reports;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* report = qobject_cast<winReportError*>(widget); report && report->isVisible())
            reports << report;
    }
    return reports;
}

// Relies on every report having a child QLabel named labMessage, which holds the whole report
// text.
QString reportText(winReportError* report)
{
    return report->findChild<QLabel*>("labMessage")->text();
}

void deleteClosedWindows()
{
    // Closed reports are destroyed through posted DeferredDelete events. Sending those events now
    // destroys them without running an event loop, so a QPointer to a closed report reads null
    // straight afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records message boxes with their texts.
struct BoxRecorder {
    QStringList texts;
    // Stands in for exec on every modal dialog and answers Accepted. Only QMessageBox texts are
    // kept; any other dialog is accepted but not recorded.
    ModalRecorder recorder { [this](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d))
            texts << box->text();
        return int(QDialog::Accepted);
    } };
};

// The first line names the place used in the report heading ("… in Help.ShowHelp"). After the
// blank line come labelled lines that the report copies before its TYPE, ERROR CODE and ERROR
// MESSAGE lines.
const std::string kContext = "Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp";

} // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void reportWindowShowsTheReport_data();
    void reportWindowShowsTheReport();
    void reportWindowLayout();
    void eachExceptionGetsItsOwnWindow();
    void failureWhileReportingFallsBack();
    void failingReportWindowShowsItsOwnReportOnce();
    void failingReportWindowDoesNotRecurse();
    void failingReportWindowNamesItsOwnFailure();
    void windowReporterUsesTheWindows();

private:
    // Lives as long as the test object, so the sizing override covers every test function.
    WorkedExample screen_;
};

void ReportWindowTest::cleanup()
{
    for (winReportError* report : openReports())
        report->close();
    deleteClosedWindows();
}

void ReportWindowTest::reportWindowShowsTheReport_data()
{
    // The rows carry different exception types behind a base-class shared_ptr. HandleException
    // receives the real object, and its type name appears both in the heading and on the TYPE
    // line.
    QTest::addColumn<std::shared_ptr<std::exception>>("exception");
    QTest::addColumn<QString>("expected");
    QTest::newRow("runtime error")
        << std::shared_ptr<std::exception>(std::make_shared<std::runtime_error>("no help for <topic>"))
        << "std::runtime_error in Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp\nTYPE: std::runtime_error\n"
           "ERROR CODE: 0\nERROR MESSAGE: no help for <topic>";
    QTest::newRow("empty message")
        << std::shared_ptr<std::exception>(std::make_shared<std::out_of_range>(""))
        << "std::out_of_range in Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp\nTYPE: std::out_of_range\n"
           "ERROR CODE: 0\nERROR MESSAGE: ";
    // std::system_error's what() joins the caller's text with the category's message for the code.
    // The expected report therefore shows "denied" followed by the generic category's text for -5,
    // and the code itself appears as -5.
    QTest::newRow("negative number")
        << std::shared_ptr<std::exception>(
               std::make_shared<std::system_error>(std::error_code(-5, std::generic_category()), "denied"))
        << "std::system_error in Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp\nTYPE: std::system_error\n"
           "ERROR CODE: -5\nERROR MESSAGE: denied: Unknown error -5";
}

void ReportWindowTest::reportWindowShowsTheReport()
{
    QFETCH(std::shared_ptr<std::exception>, exception);
    QFETCH(QString, expected);
    BoxRecorder boxes;
    // The box recorder is created first, so a fallback message box would be caught and make the
    // isEmpty check below fail.
    QVERIFY(ErrorHandling::HandleException(*exception, kContext));
    const auto reports = openReports();
    QCOMPARE(reports.size(), 1);
    // Shown as plain text, so a "<" in a message stays visible.
    QCOMPARE(reportText(reports.front()), expected);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(!reports.front()->isModal());
}

void ReportWindowTest::reportWindowLayout()
{
    ErrorHandling::HandleException(std::runtime_error("x"), kContext);
    winReportError* report = openReports().value(0);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QString("Oops! Error Message"));
    // The window is centred on the worked 1440 x 900 area: (1440 - 424) / 2 = 508 and (900 - 200)
    // / 2 = 350.
    QCOMPARE(report->geometry(), QRect(508, 350, 424, 200)); // centred on 1440 x 900
    QCOMPARE(report->minimumSize(), QSize(200, 100));
    QCOMPARE(report->maximumSize(), QSize(600, 600));
    const Qt::WindowFlags flags = report->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto* label = report->findChild<QLabel*>("labMessage");
    // The label keeps a 20 px margin on every side: 424 - 40 = 384 and 200 - 40 = 160.
    QCOMPARE(label->geometry(), QRect(20, 20, 384, 160));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    report->resize(600, 600); // the label grows with the window
    QCoreApplication::processEvents();
    // At 600 x 600 the same 20 px margins give 560 x 560. processEvents lets the resize reach the
    // layout first.
    QCOMPARE(label->geometry(), QRect(20, 20, 560, 560));
}

void ReportWindowTest::eachExceptionGetsItsOwnWindow()
{
    ErrorHandling::HandleException(std::runtime_error("first"), kContext);
    ErrorHandling::HandleException(std::logic_error("second"), kContext);
    auto reports = openReports();
    QCOMPARE(reports.size(), 2);
    // The order of top-level widgets is not relied on. Each window is identified by the end of its
    // text.
    QPointer<winReportError> first = reportText(reports[0]).endsWith("first") ? reports[0] : reports[1];
    QPointer<winReportError> second = first == reports[0] ? reports[1] : reports[0];
    QVERIFY(reportText(second).endsWith("ERROR MESSAGE: second"));

    first->close();
    deleteClosedWindows();
    // A null pointer shows the closed window was deleted, not just hidden. The other window stays
    // open with its text unchanged.
    QVERIFY(first.isNull());
    QVERIFY(second && second->isVisible());
    QVERIFY(reportText(second).endsWith("ERROR MESSAGE: second"));
}

void ReportWindowTest::failureWhileReportingFallsBack()
{
    BoxRecorder boxes;
    // A fault inside HandleException itself leads to the single "HandleException Error" box and no
    // report window.
    FaultPoint::ScopedFault fault("ErrorHandling.HandleException");
    QVERIFY(ErrorHandling::HandleException(std::runtime_error("x"), kContext));
    QCOMPARE(boxes.texts, QStringList { "HandleException Error" });
    QVERIFY(openReports().isEmpty());
}

void ReportWindowTest::failingReportWindowShowsItsOwnReportOnce()
{
    // The running program's path: the report window that fails reports its
    // own failure in a second window, with the failure's lines twice.
    WindowReporter windows;
    ScopedReporter bound(windows);
    BoxRecorder boxes;
    // The count of 1 makes only the first report window's construction fail. The second window,
    // which reports that failure, is built and shown; Fired() confirms one firing.
    FaultPoint::ScopedFault fault("winReportError.Constructor", 1);
    QVERIFY(ErrorHandling::HandleException(std::runtime_error("x"), kContext));
    QCOMPARE(fault.Fired(), 1);
    QVERIFY(boxes.texts.isEmpty());
    const auto reports = openReports();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reportText(reports[0]),
        QString("std::runtime_error in winReportError.Constructor\n\nWINDOW: winReportError\nMETHOD: Constructor\n"
                "TYPE: std::runtime_error\nERROR CODE: 0\nERROR MESSAGE: Deliberate failure at "
                "winReportError.Constructor\nTYPE: std::runtime_error\nERROR CODE: 0\nERROR MESSAGE: Deliberate "
                "failure at winReportError.Constructor"));
}

void ReportWindowTest::failingReportWindowDoesNotRecurse()
{
    // Every report window fails: the report about the first failure fails
    // too, and that falls back to the box once instead of building more.
    WindowReporter windows;
    ScopedReporter bound(windows);
    BoxRecorder boxes;
    // With no count every construction fails. Fired() == 2 shows that the report about the first
    // failure was tried once, then fell back to one box instead of building a third window.
    FaultPoint::ScopedFault fault("winReportError.Constructor");
    QVERIFY(ErrorHandling::HandleException(std::runtime_error("x"), kContext));
    QCOMPARE(fault.Fired(), 2);
    QCOMPARE(boxes.texts, QStringList { "HandleException Error" });
    QVERIFY(openReports().isEmpty());
    // Runs pending deletions, then checks that no winReportError remains among the top-level
    // widgets, not even a hidden one.
    deleteClosedWindows(); // the windows that failed are not left behind, hidden
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<winReportError*>(widget));
}

void ReportWindowTest::failingReportWindowNamesItsOwnFailure()
{
    // The recording reporter takes the place of windows, so the report about the window's failure
    // is kept as a message with its text and one log line, and no window opens.
    RecordingScope scope;
    {
        // The inner block ends the fault before the second call. That call, for "y", then opens a
        // real window, so a failed window leaves nothing behind that blocks later reports.
        FaultPoint::ScopedFault fault("winReportError.Constructor");
        QVERIFY(ErrorHandling::HandleException(std::runtime_error("x"), kContext));
    }
    QCOMPARE(scope.recorder.messages.size(), size_t(1));
    QCOMPARE(scope.recorder.messages[0].text,
        "std::runtime_error in winReportError.Constructor\n\nWINDOW: winReportError\nMETHOD: Constructor\n"
        "TYPE: std::runtime_error\nERROR CODE: 0\nERROR MESSAGE: Deliberate failure at winReportError.Constructor\n"
        "TYPE: std::runtime_error\nERROR CODE: 0\nERROR MESSAGE: Deliberate failure at winReportError.Constructor");
    QCOMPARE(scope.recorder.log, std::vector<std::string> { "Exception - winReportError.Constructor" });
    QVERIFY(openReports().isEmpty());

    QVERIFY(ErrorHandling::HandleException(std::runtime_error("y"), kContext));
    QCOMPARE(openReports().size(), 1);
}

void ReportWindowTest::windowReporterUsesTheWindows()
{
    WindowReporter windows;
    ScopedReporter bound(windows);
    QStringList shown;
    // Records every modal dialog: boxes by their text, other dialogs by class name and title.
    ModalRecorder recorder([&](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d))
            shown << "box: " + box->text();
        else
            shown << QString(d.metaObject()->className()) + ": " + d.windowTitle();
        return int(QDialog::Accepted);
    });
    reporter().MessageBox("Problem with FileTools CreateFolderOnDesktop");
    reporter().ShowLogicError("Row 3", "Index");
    reporter().ShowExplanation("Why", "Explanation");
    reporter().ShowText("Table", "Rows");
    QVERIFY(reporter().HandleException(std::runtime_error("z"), kContext));
    // ShowLogicError's second argument becomes the window title ("Index"). HandleException adds no
    // entry, because its report is not modal; it appears instead as the one open report window.
    QCOMPARE(shown,
        (QStringList { "box: Problem with FileTools CreateFolderOnDesktop", "winLogicError: Index",
            "winExplain: Explanation", "winShowText: Rows" }));
    QCOMPARE(openReports().size(), 1);
}

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
