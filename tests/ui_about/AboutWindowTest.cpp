// The About windows: shown through the modal seam with their titles and
// texts, sized like the plain message window, text selectable with live
// links, closed by OK or Escape, controls held by their edge locks.
#include "About.h"
#include "AboutTexts.h"
#include "EmbeddedTexts.h"
#include "LocaleDateFormat.h"
#include "ModalRecorder.h"
#include "ReadingGuide.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeZone.h"
#include "WorkedExample.h"
#include "winAbout.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

using Launcher = void (*)();

} // namespace

// Registers the function-pointer type with Qt's meta-type system, which QTest::addColumn<Launcher>
// needs before a data column can hold a launcher.
Q_DECLARE_METATYPE(Launcher)

class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedTimeZone> zone;
    // Each test runs inside this scope; cleanup fails the test if anything was recorded into it.
    std::unique_ptr<RecordingScope> recording;

private slots:
    // Runs before every test function. The zone and locale are fixed because texts such as "Jun 1,
    // 2021 12:02" are written in local time and in the locale's date style.
    void init()
    {
        zone = std::make_unique<ScopedTimeZone>("America/Vancouver");
        LocaleDateFormat::SetLocale("en_US");
        recording = std::make_unique<RecordingScope>();
        // The About texts and the guide read their figures from this shared table.
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
    }
    void cleanup()
    {
        // Drops the shared table before the scopes it was loaded under go away.
        TideCurrent::UseTable(nullptr);
        // Checked while the scope still exists; resetting it next destroys the recorder.
        QVERIFY(recording->recorder.messages.empty());
        // Undone in the reverse order of init: recording first, then the time zone.
        recording.reset();
        zone.reset();
    }

    // Each row gives a launcher and the object name, title and text pieces its window must show.
    void shownThroughTheModalSeam_data()
    {
        QTest::addColumn<Launcher>("launcher");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("tide data") << Launcher(About::ShowTideData) << "winAboutTideData"
                                   << "About the Tide Data"
                                   << QStringList { "Point Atkinson", "First high or low water: Jun 1, 2021 12:02",
                                          "hourly chart agreement: ", "Neaps tide database (",
                                          "https://creativecommons.org/licenses/by/4.0/", "SalishSeaCast" };
        // The version is joined to the neighbouring literals at compile time, so KORVALE_VERSION
        // has to be a string literal.
        QTest::newRow("program") << Launcher(About::ShowProgram) << "winAboutKorvale"
                                 << "About Korvale Tidal Currents"
                                 << QStringList { "Korvale Tidal Currents\nVersion " KORVALE_VERSION "\n",
                                        "Access Page Numbers from Korvale Tide / Current Book",
                                        "Licence: GPL-3.0-or-later" };
    }

    // Nothing is shown on screen: the recorder takes the dialog in place of a modal run.
    void shownThroughTheModalSeam()
    {
        QFETCH(Launcher, launcher);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, parts);
        WorkedExample worked;
        QString text;
        QString objectName;
        // The callback answers for the modal run and returns Accepted, as if OK were pressed. It
        // reads the name and the plain text, not the HTML, while it holds the dialog.
        ModalRecorder recorder([&](QDialog& d) {
            objectName = d.objectName();
            text = d.findChild<QTextBrowser*>("taAbout")->toPlainText();
            return int(QDialog::Accepted);
        });
        launcher();
        // Exactly one dialog per launch; a second would mean the launcher opened something else as
        // well.
        QCOMPARE(recorder.dialogs.size(), size_t(1));
        const RecordedDialog& shown = recorder.dialogs.front();
        QCOMPARE(shown.className, QString("winAbout"));
        QCOMPARE(objectName, name);
        QCOMPARE(shown.title, title);
        for (const QString& part : parts)
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // Sized and placed as the plain message window is for the same measurements.
        QCOMPARE(shown.size, QSize(406, 252));
        QCOMPARE(shown.position, QPoint(517, 216));
    }

    // The guide: an About-style window in front of the window that asked for
    // it, its examples shown as plain text, the table's end filled in.
    void guideIsShownInFrontOfItsParent()
    {
        // Stands in for the window that asks for the guide.
        QWidget mainWindow;
        // These start at null, false and empty, so a callback that never runs leaves every check
        // failing.
        QWidget* parent = nullptr;
        bool isWindow = false;
        QString objectName;
        QString text;
        ModalRecorder recorder([&](QDialog& d) {
            parent = d.parentWidget();
            isWindow = d.isWindow();
            objectName = d.objectName();
            text = d.findChild<QTextBrowser*>("taAbout")->toPlainText();
            return int(QDialog::Accepted);
        });
        ReadingGuide::Show(&mainWindow);
        QCOMPARE(recorder.dialogs.size(), size_t(1));
        QCOMPARE(recorder.dialogs[0].className, QString("winAbout"));
        QCOMPARE(recorder.dialogs[0].title, QString("Reading the Charts"));
        QCOMPARE(objectName, QString("winReadingTheCharts"));
        QCOMPARE(parent, &mainWindow);
        // It has a parent, yet it is still a top-level window rather than a child drawn inside
        // mainWindow.
        QVERIFY(isWindow);
        // The text view lays out a narrow no-break space ("12:29 AM") as a space.
        const QString end = QString::fromStdString(AboutTexts::ChartNumbersEnd(TideCurrent::Table().get()))
                                .replace(QChar(0x202F), QChar(' '));
        // The bullet comes from a "- " item line, and the last piece needs the table's real end as
        // the second argument to FromText.
        for (const QString& part : { QString("What a number stands for\n"), QString("at 10:30 p.m. the chart is 30, "),
                 QString("\u2022 Around slack water"), "gives chart numbers up to " + end + ". " })
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // No unconverted example mark may reach the shown text.
        QVERIFY(!text.contains("[["));
        // Without a parent it stands alone, like the About windows.
        ReadingGuide::Show(nullptr);
        // The second call is recorded as a second dialog. Its callback overwrites parent, so the
        // next check sees the parentless call.
        QCOMPARE(recorder.dialogs.size(), size_t(2));
        QCOMPARE(parent, nullptr);
    }

    void textIsSelectableAndAddressesAreLinks()
    {
        // The accuracy line is given directly here, so this test does not depend on the report.
        winAbout window("winAboutTideData", "About the Tide Data",
            AboutTexts::TideData(TideCurrent::Table().get(), "hourly chart agreement: 88.4 %"));
        QTextBrowser* text = window.taAbout;
        QVERIFY(text->isReadOnly());
        // It is read-only, yet the mouse can still select text.
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        // Links are opened outside the window instead of being followed inside the text view.
        QVERIFY(text->openExternalLinks());
        // The window is shown and the text view focused so the Ctrl+A key event reaches the view.
        window.show();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects every character, so the selection is as long as the whole plain text.
        QCOMPARE(text->textCursor().selectedText().size(), text->toPlainText().size());
        const QString html = text->toHtml();
        // Each address has to be an href attribute, a real link, not just visible text.
        for (const char* url : { "https://github.com/openwatersio/tide-database", "https://doi.org/10.17882/109129",
                 "https://creativecommons.org/licenses/by/4.0/",
                 "https://github.com/openwatersio/tide-database#modifications-to-source-data",
                 "https://github.com/SalishSeaCast/SalishSeaNowcast" })
            QVERIFY2(html.contains(QStringLiteral("href=\"%1\"").arg(url)), url);
    }

    void layoutAndEdgeLocks()
    {
        winAbout window("winAboutKorvale", "About Korvale Tidal Currents", AboutTexts::Program("1.1.0"));
        // Starts at 400×250. It can be resized between 300×180 and 1000×800.
        QCOMPARE(window.size(), QSize(400, 250));
        QCOMPARE(window.minimumSize(), QSize(300, 180));
        QCOMPARE(window.maximumSize(), QSize(1000, 800));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // Worked numbers: the text view has a 20-pixel margin (400−40=360 wide) and leaves 55
        // pixels below (250−20−175). OK sits 20 pixels from the right and bottom edges
        // (400−20−80=300, 250−20−20=210).
        QCOMPARE(window.taAbout->geometry(), QRect(20, 20, 360, 175));
        QCOMPARE(window.pbOK->geometry(), QRect(300, 210, 80, 20));
        QCOMPARE(window.pbOK->text(), QString("OK"));
        QVERIFY(window.pbOK->isDefault());
        window.show();
        window.resize(600, 400);
        // After resizing to 600×400, the text view stretches both ways (600−40=560,
        // 400−20−55=325). OK keeps its corner distances (600−100=500, 400−40=360).
        QCOMPARE(window.taAbout->geometry(), QRect(20, 20, 560, 325));
        QCOMPARE(window.pbOK->geometry(), QRect(500, 360, 80, 20));
    }

    void closedByOkReturnOrEscape_data()
    {
        // Row values are the key sent to the focused OK button, with 0 meaning a mouse click
        // instead.
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << 0 << int(QDialog::Accepted);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void closedByOkReturnOrEscape()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        winAbout window("winAboutKorvale", "About Korvale Tidal Currents", AboutTexts::Program("1.1.0"));
        window.show();
        // The window's own focus child, not the application's focus: that one
        // waits for the platform to activate the window, which a loaded
        // machine may not do within any fixed wait.
        QCOMPARE(window.focusWidget(), window.pbOK);
        // Return presses the focused default button and accepts. Escape is QDialog's reject key.
        if (key)
            QTest::keyClick(window.focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(window.pbOK, Qt::LeftButton);
        // Each path hides the window. The result tells an OK or Return close from an Escape close.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), result);
    }
};

// Creates the application and runs every private slot, with init before and cleanup after each
// one.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
