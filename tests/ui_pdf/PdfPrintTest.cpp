/*
 * Drives the Print PDF command end to end against a fake main window and a temporary home folder.
 * Its date range dialog is answered through ModalRecorder and PickRange, then the test checks the
 * Desktop's files, their PDF titles and word positions, the grid refreshes the host records, and
 * what reaches the central report. The time zone, the published tide table and a fixed clock are
 * set once for the whole run. Each test gets a fresh home and a fresh host whose range starts as
 * 2023-05-01 .. 2023-05-28, so no test sees another's files or range.
 */
#include "PdfPrint.h"
#include "ChartTablePdf.h"
#include "Clock.h"
#include "FakePrintHost.h"
#include "LocaleDateFormat.h"
#include "ModalRecorder.h"
#include "PdfTestSupport.h"
#include "PickRange.h"
#include "RecordingReporter.h"
#include "winDateRange.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <memory>

using PdfTest::Day;
namespace fs = std::filesystem;

namespace {

// 2023-01-05 14:15:03 in Vancouver.
const auto kSaveTime = std::chrono::system_clock::time_point(std::chrono::seconds(1672956903));
// The file-name stamp that kSaveTime gives in the zone initTestCase sets; page() builds every
// expected name from it, so those names match only while the clock reads kSaveTime.
constexpr const char* kStamp = "230105_141503";

} // namespace

class PdfPrintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedTimeZone> zone_;
    std::unique_ptr<PdfTest::PublishedTable> table_;
    std::unique_ptr<PdfTest::FixedClock> clock_;
    std::unique_ptr<PdfTest::TempHome> home_;
    FakePrintHost host_;

    // Path of page k on the current home's Desktop; usable only between init and cleanup, since
    // home_ is remade for every test.
    fs::path page(int k) const { return home_->Desktop() / ChartTablePdf::FileName(kStamp, k); }

private slots:
    void initTestCase()
    {
        zone_ = std::make_unique<ScopedTimeZone>("America/Vancouver");
        table_ = std::make_unique<PdfTest::PublishedTable>();
        clock_ = std::make_unique<PdfTest::FixedClock>(kSaveTime);
    }
    void cleanupTestCase()
    {
        // Released in the reverse order of their creation in initTestCase.
        clock_.reset();
        table_.reset();
        zone_.reset();
    }
    void init()
    {
        home_ = std::make_unique<PdfTest::TempHome>();
        // Assigning a new host also drops the previous test's recorded refreshes and its onRefresh
        // callback.
        host_ = FakePrintHost();
        host_.firstDateTime = Day(2023, 5, 1);
        host_.dateFirstRange = Day(2023, 5, 1);
        host_.dateLastRange = Day(2023, 5, 28);
    }
    void cleanup() { home_.reset(); }

    void cancelWritesNothingAndLeavesTheGrid()
    {
        // An invalid first date makes PickRange press Cancel, so the command has to stop right
        // after the one dialog.
        ModalRecorder recorder(PickRange({}, {}));
        PdfPrint::pbPrint_Action(host_);
        QCOMPARE(recorder.dialogs.size(), size_t(1));
        QCOMPARE(recorder.dialogs[0].title, QString("Date Range"));
        QVERIFY(host_.didCancelPDF);
        QVERIFY(home_->DesktopFiles().empty());
        QVERIFY(host_.refreshes.empty());
        // The grid start is still init's 2023-05-01; a cancelled print must not move it.
        QCOMPARE(host_.firstDateTime, Day(2023, 5, 1));
    }

    void closingTheDialogWritesNothing()
    {
        ModalRecorder recorder; // closes it without OK or Cancel
        PdfPrint::pbPrint_Action(host_);
        // A dialog closed without an answer has to end the print just as Cancel does: no page and
        // no refresh.
        QVERIFY(home_->DesktopFiles().empty());
        QVERIFY(host_.refreshes.empty());
    }

    // Each page covers 28 days and is titled with its own first day. For example, 1 Jan + 28 days
    // = 29 Jan, and 29 Jan + 28 days = 26 Feb, so 1 Jan .. 1 Mar (60 days) needs three pages.
    void writesOnePageFileForEveryTwentyEightDays_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("titles");
        QTest::addRow("28 days") << QDate(2023, 1, 1) << QDate(2023, 1, 28) << QStringList { "1/1/23" };
        QTest::addRow("29 days") << QDate(2023, 1, 1) << QDate(2023, 1, 29) << QStringList { "1/1/23", "1/29/23" };
        QTest::addRow("60 days") << QDate(2023, 1, 1) << QDate(2023, 3, 1)
                                 << QStringList { "1/1/23", "1/29/23", "2/26/23" };
    }
    void writesOnePageFileForEveryTwentyEightDays()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, titles);
        // 99 shows that the refresh never ran; the callback replaces it with the Desktop's file
        // count at the moment of the refresh.
        size_t filesAtRefresh = 99;
        host_.onRefresh = [&] { filesAtRefresh = home_->DesktopFiles().size(); };
        ModalRecorder recorder(PickRange(first, last));
        PdfPrint::pbPrint_Action(host_);

        // The grid moved to the first day before any page was written, and stays there.
        QCOMPARE(host_.refreshes, std::vector<QDateTime> { first.startOfDay() });
        // No file yet at refresh time proves the grid moved before the first page was saved.
        QCOMPARE(filesAtRefresh, size_t(0));
        QCOMPARE(host_.firstDateTime, first.startOfDay());

        QCOMPARE(home_->DesktopFiles().size(), size_t(titles.size()));
        for (int k = 1; k <= titles.size(); ++k) {
            QVERIFY2(fs::exists(page(k)), page(k).c_str());
            QCOMPARE(QString::fromStdString(PdfTest::Info(page(k))["Title"]), titles[k - 1]);
        }
    }

    // A clock that moves on a second at every reading: each page carries the
    // moment it was saved, not page 1's.
    void eachPageIsNamedByItsOwnStamp()
    {
        int readings = 0;
        // Each reading returns one second more than the one before, so the pages get distinct
        // stamps only if every save reads the clock itself. The source is put back to the fixed
        // time afterwards so later tests still find kStamp.
        Clock::SetSource([&] { return kSaveTime + std::chrono::seconds(readings++); });
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 3, 1 }));
        PdfPrint::pbPrint_Action(host_);
        Clock::SetSource([] { return kSaveTime; });

        const std::vector<std::string> files = home_->DesktopFiles();
        QCOMPARE(files.size(), size_t(3));
        std::vector<std::string> stamps;
        for (int k = 1; k <= 3; ++k) {
            // FileName with an empty stamp yields just the page's suffix; whatever precedes it in
            // a matching file name is that page's stamp.
            const std::string suffix = ChartTablePdf::FileName("", k);
            const auto file = std::find_if(files.begin(), files.end(),
                [&](const std::string& f) { return f.size() > suffix.size() && f.ends_with(suffix); });
            QVERIFY2(file != files.end(), suffix.c_str());
            stamps.push_back(file->substr(0, file->size() - suffix.size()));
            // The clock only moves on by a few seconds, so the stamps may differ in their last two
            // digits only.
            QVERIFY2(QString::fromStdString(stamps.back()).contains(QRegularExpression("^230105_1415\\d\\d$")),
                stamps.back().c_str());
        }
        const std::string all = stamps[0] + " " + stamps[1] + " " + stamps[2];
        // Plain string order is enough here because all the stamps have the same width and the
        // same leading digits.
        QVERIFY2(stamps[0] < stamps[1] && stamps[1] < stamps[2], all.c_str());
    }

    void theLastPageHoldsTheRemainingRows()
    {
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 1, 29 }));
        PdfPrint::pbPrint_Action(host_);
        const auto words = PdfTest::Words(page(2));
        std::vector<std::string> labels;
        // Row labels sit in a narrow column near x = 17. On a 29-day range, page 2 holds only the
        // one day left over, so exactly one label is expected: Jan, at baseline 55 after rounding.
        for (const auto& word : words)
            if (word.xMin >= 16.5 && word.xMin <= 17.5)
                labels.push_back(word.text + "@" + std::to_string(int(word.baseline + 0.5)));
        QCOMPARE(labels, std::vector<std::string> { "Jan@55" });
    }

    void aFailedPageGoesToTheCentralReportAndKeepsEarlierPages()
    {
        RecordingScope recording;
        // A folder at page 2's name makes that save fail while page 1 can still be written.
        fs::create_directory(page(2));
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 3, 1 }));
        PdfPrint::pbPrint_Action(host_);

        QVERIFY(fs::is_regular_file(page(1)));
        QVERIFY(fs::is_directory(page(2)));
        // Printing stops at the failed page, so page 3 is never attempted.
        QVERIFY(!fs::exists(page(3)));
        QCOMPARE(home_->DesktopFiles().size(), size_t(2)); // no temporary file left
        QCOMPARE(recording.recorder.messages.size(), size_t(1));
        const std::string& report = recording.recorder.messages[0].text;
        QCOMPARE(recording.recorder.messages[0].kind, std::string("Exception"));
        // The report has to name the window, control and event of the Print command.
        QVERIFY2(report.find(" in winMain.pbPrint.Action\n\nWINDOW: winMain\nCONTROL: pbPrint\nEVENT: Action\n")
                != std::string::npos,
            report.c_str());
        QVERIFY2(report.find("ERROR MESSAGE: Cannot save " + page(2).string()) != std::string::npos, report.c_str());
        QCOMPARE(recording.recorder.log, std::vector<std::string> { "Exception - winMain.pbPrint.Action" });
    }

    void aMissingDesktopFolderIsMade()
    {
        RecordingScope recording;
        // With the Desktop folder gone the command has to make it: no report, and one saved page.
        fs::remove(home_->Desktop());
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 1, 5 }));
        PdfPrint::pbPrint_Action(host_);
        QCOMPARE(recording.recorder.messages.size(), size_t(0));
        QCOMPARE(home_->DesktopFiles().size(), size_t(1));
    }

    void aDesktopFolderThatCannotBeMadeIsReported()
    {
        RecordingScope recording;
        // The Desktop's parent is a plain file: no folder can be made in it.
        const fs::path blocked = home_->Root() / "blocked";
        // HOME points at a plain file so the Desktop under it cannot be created. HOME is restored
        // before any check, so a failed check cannot leave later tests on the blocked path.
        std::ofstream(blocked) << "x";
        setenv("HOME", blocked.c_str(), 1);
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 1, 5 }));
        PdfPrint::pbPrint_Action(host_);
        setenv("HOME", home_->Root().c_str(), 1);
        QCOMPARE(recording.recorder.messages.size(), size_t(1));
        QVERIFY(recording.recorder.messages[0].text.find("does not exist") != std::string::npos);
    }

    void unchangedAtTheGridsLatestDayPrintsItsFourWeeks()
    {
        // The main window's grid may start on 2027-04-29, a day later than the
        // first picker's own limit.
        host_.firstDateTime = host_.dateFirstRange = Day(2027, 4, 29);
        host_.dateLastRange = Day(2027, 5, 26);
        // Pressing OK without touching either picker should leave the host's range exactly as it
        // came in.
        ModalRecorder recorder([](QDialog& d) {
            dynamic_cast<winDateRange&>(d).pbOK->click();
            return int(QDialog::Accepted);
        });
        PdfPrint::pbPrint_Action(host_);

        QCOMPARE(host_.dateFirstRange, Day(2027, 4, 29));
        QCOMPARE(host_.dateLastRange, Day(2027, 5, 26));
        // 2027-04-29 through 2027-05-26 is 2 April days plus 26 May days, so there are 28 rows on
        // one page and a single refresh at the first day.
        QCOMPARE(host_.refreshes, std::vector<QDateTime> { Day(2027, 4, 29) });
        QCOMPARE(host_.firstDateTime, Day(2027, 4, 29));
        QCOMPARE(home_->DesktopFiles().size(), size_t(1));
        QCOMPARE(QString::fromStdString(PdfTest::Info(page(1))["Title"]), QString("4/29/27"));
        int rows = 0;
        for (const auto& word : PdfTest::Words(page(1)))
            rows += word.xMin >= 16.5 && word.xMin <= 17.5 ? 1 : 0;
        QCOMPARE(rows, 28);
    }

    void replacesAPageOfTheSameName()
    {
        // A file that is not a PDF already holds page 1's name; it has to be replaced, not kept
        // beside a second file.
        std::ofstream(page(1)) << "an older page";
        ModalRecorder recorder(PickRange({ 2023, 1, 1 }, { 2023, 1, 5 }));
        PdfPrint::pbPrint_Action(host_);
        QCOMPARE(QString::fromStdString(PdfTest::Info(page(1))["Title"]), QString("1/1/23"));
        QCOMPARE(home_->DesktopFiles().size(), size_t(1));
    }
};

QTEST_MAIN(PdfPrintTest)
#include "PdfPrintTest.moc"
