// The two help windows and Help::ShowHelp, on Qt's offscreen platform. Every
// modal show is recorded and closed at once.
#include "AltKey.h"
#include "Help.h"
#include "HelpWindowFrame.h"
#include "ModalRecorder.h"
#include "RecordingReporter.h"
#include "SizingEnvironment.h"
#include "TempHome.h"
#include "winHelpHTML.h"
#include "winHelpSimple.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// Expected as the first message whenever winHelpHTML is built from a title plus either a string or
// a file.
const std::string kNotCalled = "I do not think this code is ever called. Am I wrong?";

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QPoint topRightFor(int width)
{
    // Places the window 4 px in from the right edge and 22 px below the top. On the 1440-wide
    // screen a 450-wide window sits at x = 1440 - 450 - 4 = 986.
    return { available().left() + available().width() - width - 4, available().top() + 22 };
}

// What the window under test holds in its content control.
QString contentText(QDialog& d)
{
    // The HTML window's viewer is named HV_Help and the plain window's editor taHelp.
    if (auto* browser = d.findChild<QTextBrowser*>(QStringLiteral("HV_Help")))
        return browser->toPlainText();
    return d.findChild<QPlainTextEdit*>(QStringLiteral("taHelp"))->toPlainText();
}

// Shows one help window the way Help::ShowHelp does.
using ShowWindow = std::function<void()>;

} // namespace

// Lets ShowWindow values travel through QTest data columns.
Q_DECLARE_METATYPE(ShowWindow)

class HelpWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Help's text and dictionary are globals, so each test starts before any cleaning.
        Help::sHelpText.clear();
        Help::helpDict.reset();
    }

    void frameLayout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("plain") << "plain";
        QTest::newRow("html") << "html";
    }
    void frameLayout()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QDialog> w;
        QWidget* content = nullptr;
        if (kind == "plain") {
            // The content pointer is taken before ownership moves into w, because only the
            // concrete types expose taHelp and HV_Help.
            auto* simple = new winHelpSimple;
            content = simple->taHelp;
            w.reset(simple);
            QCOMPARE(w->windowTitle(), QStringLiteral("Show Text Help"));
        } else {
            auto* html = new winHelpHTML;
            content = html->HV_Help;
            w.reset(html);
            QCOMPARE(w->windowTitle(), QStringLiteral("Show HTML Help"));
        }
        auto* done = w->findChild<QPushButton*>(QStringLiteral("pbDone"));
        QVERIFY(done);
        QCOMPARE(done->text(), QStringLiteral("Done"));
        QVERIFY(done->isDefault());
        // Enabled, so it scrolls, but it takes no focus and shows no caret.
        QVERIFY(content->isEnabled());
        QCOMPARE(content->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->minimumSize(), QSize(200, 200));
        QCOMPARE(w->maximumSize(), QSize(1500, 3000));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

        w->show();
        // Default 414 x 446. The content sits 20 px in from the edges and ends 47 px above the
        // bottom (446 - 20 - 47 = 379). Done is 80 x 20, 20 px from the right and 35 px from the
        // bottom: 414 - 100 = 314 and 446 - 35 = 411.
        QCOMPARE(w->size(), QSize(414, 446));
        QCOMPARE(content->geometry(), QRect(20, 20, 374, 379));
        QCOMPARE(done->geometry(), QRect(314, 411, 80, 20));
        // Content grows with the window; Done keeps to the bottom right corner.
        w->resize(600, 700);
        // The same margins at 600 x 700 give 700 - 67 = 633 and Done at (500, 665).
        QCOMPARE(content->geometry(), QRect(20, 20, 560, 633));
        QCOMPARE(done->geometry(), QRect(500, 665, 80, 20));
        w->close();
    }

    // An entry taller than its window scrolls with the wheel, and typing changes nothing.
    void longEntryScrollsButStaysUnedited_data()
    {
        QTest::addColumn<ShowWindow>("show");
        QTest::addColumn<QString>("contentName");
        QStringList lines;
        // Eighty lines are far taller than the 250 px window, so the vertical scroll bar has room
        // to move.
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("Line %1 of a help entry taller than its window.").arg(i);
        const QString plain = lines.join(QLatin1Char('\n'));
        const QString html = QStringLiteral("<p>") + lines.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>");
        const ShowWindow showPlain = [plain] { winHelpSimple().PrepareAndShowWindowSimple(plain, "L", 300, 250); };
        const ShowWindow showHtml = [html] { winHelpHTML().PrepareAndShowWindowHTML(html, "L", 300, 250); };
        QTest::newRow("plain") << showPlain << "taHelp";
        QTest::newRow("html") << showHtml << "HV_Help";
    }
    void longEntryScrollsButStaysUnedited()
    {
        QFETCH(ShowWindow, show);
        QFETCH(QString, contentName);
        int scrolledBy = 0;
        bool textKept = false;
        ModalRecorder modal([&](QDialog& d) {
            // Runs in place of exec. Showing the dialog first gives its widgets real geometry
            // before the typing and the wheel event.
            d.show();
            auto* content = d.findChild<QAbstractScrollArea*>(contentName);
            const QString before = contentText(d);
            QTest::keyClicks(content, QStringLiteral("typed"));
            QTest::keyClick(content, Qt::Key_Backspace);
            textKept = contentText(d) == before;
            QScrollBar* bar = content->verticalScrollBar();
            const int top = bar->value();
            const QPoint middle = content->viewport()->rect().center();
            // An angle delta of -120 is one wheel notch downward, so a working scroll raises the
            // bar's value.
            QWheelEvent wheel(middle, content->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(content->viewport(), &wheel);
            scrolledBy = bar->value() - top;
            return int(QDialog::Accepted);
        });
        // Builds a temporary window whose modal show is intercepted by the recorder above.
        show();
        QCOMPARE(modal.dialogs.size(), size_t(1));
        QVERIFY(scrolledBy > 0);
        QVERIFY(textKept);
    }

    void shippedHelpOpensHtmlWindowAtTopRight()
    {
        TempHome home;
        RecordingScope recording;
        QString shown;
        ModalRecorder modal([&](QDialog& d) {
            shown = contentText(d);
            return QDialog::Accepted;
        });
        Help::FillDictionaryFromHELP_TEXT();
        Help::ShowHelp(1);
        QCOMPARE(modal.dialogs.size(), size_t(1));
        const RecordedDialog& d = modal.dialogs.front();
        QCOMPARE(d.className, QStringLiteral("winHelpHTML"));
        QCOMPARE(d.title, QStringLiteral("Overview"));
        // The entry's own 450 x 520 is kept, and the window is placed at the top right for that
        // width.
        QCOMPARE(d.size, QSize(450, 520));
        QCOMPARE(d.position, topRightFor(450));
        QVERIFY(shown.contains(QStringLiteral("Current Atlas: Juan de Fuca Strait to Strait of Georgia")));
        // No '<' in the plain text shows the tags were rendered by the viewer, not displayed.
        QVERIFY(!shown.contains(QLatin1Char('<')));
        QVERIFY(recording.recorder.messages.empty());
    }

    void plainEntryOpensPlainWindowSizedToText()
    {
        TempHome home;
        RecordingScope recording;
        QString shown;
        ModalRecorder modal([&](QDialog& d) {
            shown = contentText(d);
            return QDialog::Accepted;
        });
        // A two-field record: id 2, empty title (shown as "Help") and plain content, so the plain
        // window is chosen.
        Help::FillDictionaryFromHelpText("2\tJust a few plain words.<#CR>");
        Help::ShowHelp(2);
        QCOMPARE(modal.dialogs.size(), size_t(1));
        const RecordedDialog& d = modal.dialogs.front();
        QCOMPARE(d.className, QStringLiteral("winHelpSimple"));
        QCOMPARE(d.title, QStringLiteral("Help"));
        QCOMPARE(shown, QStringLiteral("Just a few plain words."));
        // One line: the narrowest wrap width, measured in the system font; the
        // window's 200 minimum may raise the height.
        const auto heights = HelpWindowFrame::MeasureWrapHeights(shown, HelpWindowFrame::WrappedHeightInSystemFont);
        // Width 340 is the 300 wrap width plus 40. Height is 1.2 times the measured height plus
        // 180, at least 200: a 17 px line gives 17 * 1.2 + 180 = 200.4, which becomes 200.
        QCOMPARE(d.size, QSize(340, qMax(200, static_cast<int>(heights.h300 * 1.2 + 180))));
        QCOMPARE(d.position, topRightFor(340));
    }

    // The worked examples, through the HTML window with the measured heights
    // and the screen area given.
    void htmlWindowSizesAndPlaces_data()
    {
        QTest::addColumn<QList<int>>("heights"); // at 300, 400, 600, 800, 1000
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QRect>("geometry");
        const QRect screen(0, 0, 1440, 900);
        const QList<int> wraps { 400, 300, 200, 150, 120 };
        QTest::newRow("shipped entry") << wraps << screen << QSize(450, 520) << QRect(986, 22, 450, 520);
        QTest::newRow("first two tests hold") << wraps << screen << QSize(0, 0) << QRect(796, 22, 640, 456);
        QTest::newRow("only third test holds")
            << QList<int> { 200, 190, 180, 90, 85 } << screen << QSize(0, 0) << QRect(596, 22, 840, 324);
        QTest::newRow("width without height") << wraps << screen << QSize(450, 0) << QRect(796, 22, 640, 456);
        QTest::newRow("below a panel") << wraps << QRect(0, 27, 1280, 773) << QSize(0, 0) << QRect(636, 49, 640, 456);
        QTest::newRow("small screen caps") << wraps << QRect(0, 0, 700, 500) << QSize(0, 0) << QRect(136, 22, 560, 400);
        QTest::newRow("right of a left panel")
            << wraps << QRect(64, 27, 1216, 773) << QSize(0, 0) << QRect(636, 49, 640, 456);
        QTest::newRow("right of another monitor")
            << wraps << QRect(1920, 0, 1440, 900) << QSize(450, 520) << QRect(2906, 22, 450, 520);
    }
    void htmlWindowSizesAndPlaces()
    {
        QFETCH(QList<int>, heights);
        QFETCH(QRect, area);
        QFETCH(QSize, asked);
        QFETCH(QRect, geometry);
        // Replaces measuring with the row's heights, looked up by the wrap width's position in
        // kWrapWidths, and replaces the screen with the row's area.
        SizingEnvironment::ScopedOverride environment(
            [&](const QString&, std::int64_t wrapWidth) {
                const int index = int(
                    std::find(std::begin(HelpSizing::kWrapWidths), std::end(HelpSizing::kWrapWidths), int(wrapWidth))
                    - std::begin(HelpSizing::kWrapWidths));
                return std::int64_t(heights.at(index));
            },
            [&] { return area; });
        // A recorder without a callback records each dialog and closes it at once.
        ModalRecorder modal;
        winHelpHTML w;
        w.PrepareAndShowWindowHTML(
            QStringLiteral("<p>Some text</p>"), QStringLiteral("T"), asked.width(), asked.height());
        QCOMPARE(modal.dialogs.size(), size_t(1));
        QCOMPARE(QRect(modal.dialogs.front().position, modal.dialogs.front().size), geometry);
    }

    void showHelpFailures_data()
    {
        QTest::addColumn<QString>("helpText");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Unknown and negative keys give a box naming the key. A bad help text leaves the
        // dictionary empty, so key 1 is also missing. A dictionary never filled goes through
        // exception handling with Help.ShowHelp as the context.
        QTest::newRow("unknown key") << "1\tA<#CR>" << true << qint64(7) << "MessageBox"
                                     << "No Dictionary Entry for Key 7";
        QTest::newRow("negative key") << "1\tA<#CR>" << true << qint64(-3) << "MessageBox"
                                      << "No Dictionary Entry for Key -3";
        QTest::newRow("bad help text") << "x\tA<#CR>" << true << qint64(1) << "MessageBox"
                                       << "No Dictionary Entry for Key 1";
        QTest::newRow("no dictionary yet") << "" << false << qint64(1) << "Exception"
                                           << "Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp\n";
    }
    void showHelpFailures()
    {
        QFETCH(QString, helpText);
        QFETCH(bool, filled);
        QFETCH(qint64, key);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        TempHome home;
        RecordingScope recording;
        if (filled)
            Help::FillDictionaryFromHelpText(helpText.toStdString());
        // Drops any message from filling, such as the format box for the bad text, so only
        // ShowHelp's own message is counted.
        recording.recorder.messages.clear();
        ModalRecorder modal;
        Help::ShowHelp(key);
        QVERIFY(modal.dialogs.empty());
        QCOMPARE(recording.recorder.messages.size(), size_t(1));
        const RecordedMessage& m = recording.recorder.messages.front();
        QCOMPARE(QString::fromStdString(m.kind), kind);
        QVERIFY2(QString::fromStdString(m.text).contains(message), m.text.c_str());
    }

    void doneWritesSizeNoteOnlyWithAlt_data()
    {
        QTest::addColumn<ShowWindow>("show");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("note");
        const ShowWindow html = [] { winHelpHTML().PrepareAndShowWindowHTML("<p>Hi</p>", "Overview", 450, 520); };
        const ShowWindow plain = [] { winHelpSimple().PrepareAndShowWindowSimple("Hi", "Plain", 300, 200); };
        QTest::newRow("html with Alt") << html << true << "Width: 450   Height: 520  Title: Overview";
        QTest::newRow("html without Alt") << html << false << "";
        QTest::newRow("plain with Alt") << plain << true << "Width: 300   Height: 200  Title: Plain";
        QTest::newRow("plain without Alt") << plain << false << "";
    }
    void doneWritesSizeNoteOnlyWithAlt()
    {
        QFETCH(ShowWindow, show);
        QFETCH(bool, alt);
        QFETCH(QString, note);
        TempHome home;
        RecordingScope recording;
        // Replaces the Alt key reading for the duration of the test.
        AltKey::ScopedSource altKey([alt] { return alt; });
        bool closedByDone = false;
        ModalRecorder modal([&](QDialog& d) {
            // Clicking Done inside the callback closes the dialog. Its result is returned as
            // exec's result and must be Accepted.
            d.findChild<QPushButton*>(QStringLiteral("pbDone"))->click();
            closedByDone = d.result() == QDialog::Accepted;
            return d.result();
        });
        show();
        QVERIFY(closedByDone);
        std::map<std::string, std::string> expected;
        // Only with Alt held is WindowSizeInfo.txt written to the Desktop, holding the asked size
        // and title in SizeNoteText's format.
        if (alt)
            expected["WindowSizeInfo.txt"] = note.toStdString();
        QCOMPARE(home.desktopFiles(), expected);
    }

    void editCommandsActOnTheViewer()
    {
        winHelpHTML w;
        w.HV_Help->setHtml(QStringLiteral("<p>Alpha <b>beta</b></p>"));
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        // Cut, paste and clear leave the viewer's text unchanged. The selection made by
        // EditSelectAll survives, so EditCopy puts the whole plain text on the clipboard.
        w.EditCut();
        w.EditPaste();
        w.findChild<QAction*>(QStringLiteral("EditSelectAll"))->trigger();
        w.EditClear();
        QCOMPARE(w.HV_Help->toPlainText(), QStringLiteral("Alpha beta"));
        w.findChild<QAction*>(QStringLiteral("EditCopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Alpha beta"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("EditCopy"))->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    void openFromString()
    {
        RecordingScope recording;
        ModalRecorder modal;
        // The constructor from a string shows the window at once, titled "HELP: " plus the name,
        // with a fitted width of 340.
        winHelpHTML w(QStringLiteral("Guide"), QStringLiteral("<p>A short guide.</p>"));
        QCOMPARE(recording.recorder.messages, (std::vector<RecordedMessage> { { "MessageBox", kNotCalled, {} } }));
        QCOMPARE(modal.dialogs.size(), size_t(1));
        QCOMPARE(modal.dialogs.front().title, QStringLiteral("HELP: Guide"));
        QCOMPARE(modal.dialogs.front().size.width(), 340);
        QCOMPARE(w.HV_Help->toPlainText(), QStringLiteral("A short guide."));
    }

    void openFromFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.html" << false
                                 << "winHelpHTML.Constructor passed a folderItem that does not work. Your code "
                                    "should not do this.";
        QTest::newRow("folder") << "folder" << false
                                << "winHelpHTML.Constructor passed a folderItem that does not work. Your code "
                                   "should not do this.";
        // 500,000 bytes is accepted. One byte more is refused with a message that gives the size
        // as 500.001 kilobytes.
        QTest::newRow("500,000 bytes") << "500000.html" << true << "";
        QTest::newRow("500,001 bytes") << "500001.html" << false
                                       << "Files of this size 500.001 (kilobytes) not expected by Constructor of "
                                          "the winHelpHTML window";
    }
    void openFromFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, shown);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        for (int bytes : { 500000, 500001 })
            writeHtmlOfSize(dir.filePath(QString::number(bytes) + ".html"), bytes);

        RecordingScope recording;
        ModalRecorder modal;
        winHelpHTML w(QStringLiteral("Guide"), QFileInfo(dir.filePath(file)));
        std::vector<RecordedMessage> expected { { "MessageBox", kNotCalled, {} } };
        if (!message.isEmpty())
            expected.push_back({ "MessageBox", message.toStdString(), {} });
        QCOMPARE(recording.recorder.messages, expected);
        // built tells whether the constructor got as far as building and showing the window.
        QCOMPARE(w.built, shown);
        QCOMPARE(modal.dialogs.size(), size_t(shown ? 1 : 0));
        if (shown) {
            QCOMPARE(modal.dialogs.front().title, QStringLiteral("HELP: Guide"));
            QCOMPARE(w.HV_Help->toPlainText(), QStringLiteral("From a file."));
        }
    }

private:
    // A paragraph padded with a comment to exactly `bytes` bytes.
    static void writeHtmlOfSize(const QString& path, int bytes)
    {
        const QByteArray head = "<p>From a file.</p><!--";
        const QByteArray tail = "-->";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The padding is bytes minus the head and tail lengths, so the file is exactly bytes long
        // and renders as "From a file.".
        f.write(head + QByteArray(bytes - head.size() - tail.size(), 'x') + tail);
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
