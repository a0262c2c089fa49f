/*
 * Checks the three message dialogs and the GeneralMethods launchers that open them: how each
 * window is laid out, sized, placed and closed, and what is reported when something inside them
 * throws. ModalRecorder stands in for the modal loop, recording each shown dialog's class, title,
 * size and position while a callback supplies the result or throws. RecordingScope collects
 * reported boxes and log lines instead of showing them, so each test can compare them exactly.
 * SizingEnvironment overrides and FaultPoint::ScopedFault make measurement or a named handler fail
 * on demand. Windows that need no modal loop are built directly with make() and driven with QTest
 * input.
 */
#include "AlertIcon.h"
#include "FaultPoint.h"
#include "GeneralMethods.h"
#include "ModalRecorder.h"
#include "RecordingReporter.h"
#include "WorkedExample.h"
#include "winExplain.h"
#include "winLogicError.h"
#include "winShowText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using Launcher = std::function<void(const std::string&, const std::string&)>;

// The map is built once; at() throws std::out_of_range for an unknown name, so a mistyped data row
// fails instead of calling nothing.
Launcher launcher(const QString& name)
{
    static const std::map<QString, Launcher> launchers {
        { "ShowLogicError", GeneralMethods::ShowLogicError },
        { "ShowExplanation", GeneralMethods::ShowExplanation },
        { "ShowText", GeneralMethods::ShowText },
    };
    return launchers.at(name);
}

// Any name other than the first two yields a winShowText, so layout() first compares the class
// name to catch a misspelled row.
std::unique_ptr<MessageWindow> make(const QString& className)
{
    if (className == "winLogicError")
        return std::make_unique<winLogicError>();
    if (className == "winExplain")
        return std::make_unique<winExplain>();
    return std::make_unique<winShowText>();
}

// qFatal aborts the whole test run, not just the current case, when the control is missing.
template <class T>
T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("No control %s", name);
    return found;
}

// Position of `control` in the tab order that starts at `window`.
int focusChainIndex(QWidget& window, QWidget* control)
{
    int index = 0;
    // Qt's focus chain is circular, so the walk ends when it gets back to the window. Index 0 is
    // the first widget after the window, and -1 means the control is not in the chain.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain(), ++index) {
        if (w == control)
            return index;
    }
    return -1;
}

} // namespace

// Each _data slot supplies the rows for the slot of the same name without the suffix.
class MessageWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void launcherShowsSizedWindow_data();
    void launcherShowsSizedWindow();
    void layout_data();
    void layout();
    void controlsFollowTheWindowEdges();
    void doneButtonAndKeys_data();
    void doneButtonAndKeys();
    void launcherFailureIsGuarded_data();
    void launcherFailureIsGuarded();
    void failedMeasurementIsReported();
    void realMeasurementOfOneLine();
    void failingButtonShowsItsGuardsBox_data();
    void failingButtonShowsItsGuardsBox();
    void failingIconPaintIsReportedOncePerWindow_data();
    void failingIconPaintIsReportedOncePerWindow();
};

void MessageWindowsTest::launcherShowsSizedWindow_data()
{
    QTest::addColumn<QString>("launcherName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("textArea");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    // All three positions share a horizontal centre of 720: 492 + 456/2, 517 + 406/2, and 570 +
    // 300/2 in the later tests.
    QTest::newRow("logic error") << "ShowLogicError"
                                 << "winLogicError"
                                 << "taMessage" << QSize(456, 283) << QPoint(492, 205);
    QTest::newRow("explanation") << "ShowExplanation"
                                 << "winExplain"
                                 << "taMessage" << QSize(456, 283) << QPoint(492, 205);
    QTest::newRow("text") << "ShowText"
                          << "winShowText"
                          << "taShow" << QSize(406, 252) << QPoint(517, 216);
}

void MessageWindowsTest::launcherShowsSizedWindow()
{
    QFETCH(QString, launcherName);
    QFETCH(QString, className);
    QFETCH(QString, textArea);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    WorkedExample worked;
    QString shownText;
    // The callback reads the text area while the dialog still exists and returns Accepted in place
    // of a user's answer.
    ModalRecorder recorder([&](QDialog& d) {
        shownText = d.findChild<QPlainTextEdit*>(textArea)->toPlainText();
        return int(QDialog::Accepted);
    });
    // The launchers take the message text first and the title second.
    launcher(launcherName)("Row 12 is not in the table.\nIt has 10 rows.", "Index Out Of Bounds");
    QCOMPARE(recorder.dialogs.size(), size_t(1));
    const RecordedDialog& shown = recorder.dialogs.front();
    QCOMPARE(shown.className, className);
    QCOMPARE(shown.title, QString("Index Out Of Bounds"));
    QCOMPARE(shownText, QString("Row 12 is not in the table.\nIt has 10 rows."));
    QCOMPARE(shown.size, size);
    QCOMPARE(shown.position, position);
}

void MessageWindowsTest::layout_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("iconPixmap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("textFrame");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("buttonFrame");
    QTest::addColumn<int>("buttonPixels"); // 0: the system font's size
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("buttonFirst");
    const QString tip = "Provided Explanation. This area will scroll.";
    // Both alert windows have an icon, a default Done button with a 12-pixel font placed before
    // the text area in tab order, and no close box. winShowText has a close box, no icon, an OK
    // button in the application font, and a text area that takes no focus.
    QTest::newRow("winLogicError") << "winLogicError"
                                   << "Opps! Logical Error" << QSize(300, 180) << false << true << "cnStop"
                                   << int(QStyle::SP_MessageBoxCritical) << "taMessage" << QRect(90, 20, 285, 170)
                                   << tip << "pbDone"
                                   << "Done" << QRect(311, 210, 69, 20) << 12 << true << true;
    QTest::newRow("winExplain") << "winExplain"
                                << "Explanation" << QSize(200, 125) << false << false << "cnNote"
                                << int(QStyle::SP_MessageBoxInformation) << "taMessage" << QRect(90, 20, 285, 170)
                                << tip << "pbDone"
                                << "Done" << QRect(311, 210, 69, 20) << 12 << true << true;
    QTest::newRow("winShowText") << "winShowText"
                                 << "Show Some Text" << QSize(200, 125) << true << false << "" << 0 << "taShow"
                                 << QRect(20, 20, 360, 175) << ""
                                 << "pbOK"
                                 << "OK" << QRect(300, 210, 80, 20) << 0 << false << false;
}

void MessageWindowsTest::layout()
{
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QSize, minimum);
    QFETCH(bool, closeBox);
    QFETCH(bool, minimize);
    QFETCH(QString, icon);
    QFETCH(int, iconPixmap);
    QFETCH(QString, text);
    QFETCH(QRect, textFrame);
    QFETCH(QString, toolTip);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QRect, buttonFrame);
    QFETCH(int, buttonPixels);
    QFETCH(bool, isDefault);
    QFETCH(bool, buttonFirst);

    const auto window = make(className);
    QCOMPARE(window->metaObject()->className(), className);
    QCOMPARE(window->windowTitle(), title);
    // Every window is laid out at 400 x 250 and may grow to 1000 x 800; only the minimum size
    // differs.
    QCOMPARE(window->size(), QSize(400, 250));
    QCOMPARE(window->minimumSize(), minimum);
    QCOMPARE(window->maximumSize(), QSize(1000, 800));
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimize);
    // Each window offers maximize, and none offers full screen.
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));

    const auto icons = window->findChildren<AlertIcon*>();
    if (icon.isEmpty()) {
        QVERIFY(icons.isEmpty());
    } else {
        QCOMPARE(icons.size(), 1);
        QCOMPARE(icons.front()->objectName(), icon);
        QCOMPARE(int(icons.front()->Icon()), iconPixmap);
        QCOMPARE(icons.front()->geometry(), QRect(20, 20, 50, 50));
    }

    auto* area = window->findChild<QPlainTextEdit*>(text);
    QVERIFY(area);
    QCOMPARE(area->geometry(), textFrame);
    QVERIFY(area->isReadOnly());
    QCOMPARE(area->toolTip(), toolTip);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The text area is black on white whatever the application palette is.
    QCOMPARE(area->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(area->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(area->focusPolicy() == Qt::NoFocus, className == "winShowText");

    auto* pushButton = window->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QCOMPARE(pushButton->text(), caption);
    QCOMPARE(pushButton->geometry(), buttonFrame);
    QCOMPARE(pushButton->isDefault(), isDefault);
    if (buttonPixels)
        QCOMPARE(pushButton->font().pixelSize(), buttonPixels);
    else
        QCOMPARE(pushButton->font(), QApplication::font());
    // buttonFirst means the button comes before the text area in the focus chain.
    QCOMPARE(focusChainIndex(*window, pushButton) < focusChainIndex(*window, area), buttonFirst);
}

void MessageWindowsTest::controlsFollowTheWindowEdges()
{
    WorkedExample worked;
    winLogicError window;
    window.SetText("any");
    window.AdjustWindowSize(); // 456 x 283: 56 wider and 33 higher than laid out
    QCOMPARE(window.size(), QSize(456, 283));
    QCOMPARE(child<AlertIcon>(window, "cnStop")->geometry(), QRect(20, 20, 50, 50));
    // Growing by 56 x 33 stretches the text area by exactly that amount (285 x 170 to 341 x 203)
    // and moves the button by it (311,210 to 367,243) at the same size, while the icon stays where
    // it was.
    QCOMPARE(child<QPlainTextEdit>(window, "taMessage")->geometry(), QRect(90, 20, 341, 203));
    QCOMPARE(child<QPushButton>(window, "pbDone")->geometry(), QRect(367, 243, 69, 20));
}

void MessageWindowsTest::doneButtonAndKeys_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("escapeCloses");
    QTest::addColumn<bool>("returnPresses");
    QTest::newRow("winLogicError") << "winLogicError"
                                   << "pbDone" << false << true;
    QTest::newRow("winExplain") << "winExplain"
                                << "pbDone" << false << true;
    QTest::newRow("winShowText") << "winShowText"
                                 << "pbOK" << true << false;
}

void MessageWindowsTest::doneButtonAndKeys()
{
    QFETCH(QString, className);
    QFETCH(QString, button);
    QFETCH(bool, escapeCloses);
    QFETCH(bool, returnPresses);

    // Shown without a modal loop: the test drives the window directly.
    const auto window = make(className);
    window->show();
    // Only winShowText hides on Escape, and close() gives the same result as Escape for each
    // window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(window->isVisible(), !escapeCloses);
    window->show();
    window->close(); // the close box, where there is one
    QCOMPARE(window->isVisible(), !escapeCloses);

    window->show();
    // Return presses the default Done button of the alert windows; winShowText's OK is not
    // default, so that window stays open.
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->isVisible(), !returnPresses);

    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    // Pressing the button hides every window with the Accepted result.
    QCOMPARE(window->result(), int(QDialog::Accepted));
}

void MessageWindowsTest::launcherFailureIsGuarded_data()
{
    QTest::addColumn<QString>("launcherName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine");
    // ShowText and ShowExplanation report a failure as a MessageBox headed "Oops!". ShowLogicError
    // reports it as an Exception carrying an error code and the exception's message.
    QTest::newRow("ShowText") << "ShowText"
                              << "MessageBox"
                              << "Oops! GeneralMethods.ShowText\nMODULE: GeneralMethods\nMETHOD: ShowText\n"
                                 "TYPE: std::runtime_error"
                              << "Exception - GeneralMethods.ShowText";
    QTest::newRow("ShowExplanation") << "ShowExplanation"
                                     << "MessageBox"
                                     << "Oops! GeneralMethods.ShowExplanation\nMODULE: GeneralMethods\n"
                                        "METHOD: ShowExplanation\nTYPE: std::runtime_error"
                                     << "Exception - GeneralMethods.ShowExplanation";
    QTest::newRow("ShowLogicError") << "ShowLogicError"
                                    << "Exception"
                                    << "std::runtime_error in GeneralMethods.ShowLogicError\n\nMODULE: GeneralMethods\n"
                                       "METHOD: ShowLogicError\nTYPE: std::runtime_error\nERROR CODE: 0\n"
                                       "ERROR MESSAGE: show failed"
                                    << "Exception - GeneralMethods.ShowLogicError";
}

void MessageWindowsTest::launcherFailureIsGuarded()
{
    QFETCH(QString, launcherName);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, logLine);
    WorkedExample worked;
    RecordingScope scope;
    // The callback throws where the modal show would have returned, so the launcher must catch the
    // error, leaving exactly one report and one log line, with nothing propagating into the test.
    ModalRecorder recorder([](QDialog&) -> int { throw std::runtime_error("show failed"); });
    launcher(launcherName)("text", "title");
    QCOMPARE(scope.recorder.messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(scope.recorder.messages[0].kind), kind);
    QCOMPARE(QString::fromStdString(scope.recorder.messages[0].text), message);
    QCOMPARE(scope.recorder.log, std::vector<std::string> { logLine.toStdString() });
}

void MessageWindowsTest::failedMeasurementIsReported()
{
    RecordingScope scope;
    // Every measurement throws here, so BestWidth falls back to 0.
    SizingEnvironment::ScopedOverride failing(
        [](const QString&, int64_t) -> int64_t { throw std::runtime_error("no font"); }, workedArea);
    winLogicError window;
    QCOMPARE(window.BestWidth(), int64_t(0));
    window.AdjustWindowSize(); // asks for 0 x 0; the window keeps its minimum
    QCOMPARE(window.size(), QSize(300, 180));
    // A window at its 300 x 180 minimum gets the same position as in realMeasurementOfOneLine.
    QCOMPARE(window.pos(), QPoint(570, 240));
    // Two failures are recorded, each as one box and one log line; only the first box's opening
    // lines are checked.
    QCOMPARE(scope.recorder.messages.size(), size_t(2));
    QVERIFY(scope.recorder.messages[0].text.starts_with(
        "std::runtime_error in winLogicError.BestWidth\n\nWINDOW: winLogicError\nMETHOD: BestWidth\n"));
    QCOMPARE(scope.recorder.log,
        (std::vector<std::string> { "Exception - winLogicError.BestWidth", "Exception - winLogicError.BestWidth" }));
}

void MessageWindowsTest::realMeasurementOfOneLine()
{
    // Real font measurement is used here, so a short line gives the same height at any width,
    // while a long paragraph wraps into more height at 150 than at 800.
    RealMeasureOnWorkedScreen screen;
    const QString line = "Bad row.";
    QCOMPARE(SizingEnvironment::WrappedHeight(line, 150), SizingEnvironment::WrappedHeight(line, 800));
    QVERIFY(SizingEnvironment::WrappedHeight(line, 150) > 0);
    const QString paragraph = QString("several words of text ").repeated(20);
    QVERIFY(SizingEnvironment::WrappedHeight(paragraph, 150) > SizingEnvironment::WrappedHeight(paragraph, 800));

    winLogicError window;
    window.SetText(line);
    QCOMPARE(window.BestWidth(), int64_t(265));
    // 291 x 164 asked for; the window's minimum raises it to 300 x 180.
    ModalRecorder recorder;
    GeneralMethods::ShowLogicError(line.toStdString(), "Check");
    QCOMPARE(recorder.dialogs.front().size, QSize(300, 180));
    // This is the same size and position as in the failed-measurement case, because both windows
    // end at their minimum size.
    QCOMPARE(recorder.dialogs.front().position, QPoint(570, 240));
}

void MessageWindowsTest::failingButtonShowsItsGuardsBox_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logLine");
    // Both alert windows name their button pbDone and share the box format, so one loop adds both
    // rows, with every %1 replaced by the class name.
    for (const char* name : { "winLogicError", "winExplain" })
        QTest::newRow(name) << name << "pbDone"
                            << QString("Oops! %1.pbDone.Action\nWINDOW: %1\nCONTROL: pbDone\nEVENT: Pressed\n"
                                       "TYPE: std::runtime_error")
                                   .arg(name)
                            << QString("Exception: %1.pbDone.Action").arg(name);
    QTest::newRow("winShowText") << "winShowText"
                                 << "pbOK"
                                 << "Oops! winShowText.pbOK.Action\nWINDOW: winShowText\nCONTROL: pbOK\n"
                                    "EVENT: Pressed\nTYPE: std::runtime_error"
                                 << "Exception: winShowText.pbOK.Action";
}

void MessageWindowsTest::failingButtonShowsItsGuardsBox()
{
    QFETCH(QString, className);
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, logLine);
    RecordingScope scope;
    const auto window = make(className);
    window->show();
    // The fault is named "<class>.<button>.Action", which makes that button's handler throw;
    // Fired() counts how many times it did.
    const FaultPoint::ScopedFault fault(QString("%1.%2.Action").arg(className, button).toStdString());
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(fault.Fired(), 1);
    QVERIFY(window->isVisible()); // the handler ended where it failed
    // The report is one MessageBox carrying the box text and an empty third field.
    QCOMPARE(scope.recorder.messages, (std::vector<RecordedMessage> { { "MessageBox", box.toStdString(), {} } }));
    QCOMPARE(scope.recorder.log, std::vector<std::string> { logLine.toStdString() });
}

void MessageWindowsTest::failingIconPaintIsReportedOncePerWindow_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("icon");
    QTest::newRow("winLogicError") << "winLogicError"
                                   << "cnStop";
    QTest::newRow("winExplain") << "winExplain"
                                << "cnNote";
}

void MessageWindowsTest::failingIconPaintIsReportedOncePerWindow()
{
    QFETCH(QString, className);
    QFETCH(QString, icon);
    // For example, the place for the first row is "winLogicError.cnStop.Paint".
    const QString place = className + "." + icon + ".Paint";
    const std::string box = QString("Oops! %1\nWINDOW: %2\nCONTROL: %3\nEVENT: Paint\nTYPE: std::runtime_error")
                                .arg(place, className, icon)
                                .toStdString();
    RecordingScope scope;
    // Two windows are shown in turn under one RecordingScope: three failing paints give one box
    // per window, so two in total, not six.
    for (int window = 1; window <= 2; ++window) {
        const auto shown = make(className);
        shown->show();
        // The window must be exposed before repaint() paints synchronously, so that the fault
        // fires during each of the three calls.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        auto* canvas = shown->findChild<AlertIcon*>(icon);
        const FaultPoint::ScopedFault fault(place.toStdString());
        for (int paint = 0; paint < 3; ++paint)
            canvas->repaint();
        QCOMPARE(fault.Fired(), 3);
        // Not from inside the paint event: the box waits until it is over.
        QCOMPARE(scope.recorder.messages.size(), size_t(window - 1));
        // Processing events delivers the box that was held back, one per window however many
        // paints failed.
        QCoreApplication::processEvents();
        QCOMPARE(scope.recorder.messages.size(), size_t(window));
        QCOMPARE(scope.recorder.messages.back(), (RecordedMessage { "MessageBox", box, {} }));
    }
    // The log likewise holds one line per window, two in all.
    QCOMPARE(scope.recorder.log, std::vector<std::string>(2, "Exception: " + place.toStdString()));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(MessageWindowsTest)
#include "MessageWindowsTest.moc"
