// --pdf against the "Print PDF" command: the same range chosen in the date
// range dialog and given on the command line gives the same files, apart from
// the time stamp in their names and their creation dates.
#include "ChartTablePdf.h"
#include "FakePrintHost.h"
#include "ModalRecorder.h"
#include "PdfPrint.h"
#include "PdfTestSupport.h"
#include "PickRange.h"
#include "RunProgram.h"
#include "winDateRange.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Reads the whole file and empties the value of each CreationDate and ModDate entry but keeps the
// key, so '/ModDate (D:...)' becomes '/ModDate ()' and the bytes of two runs can be compared.
std::string bytesWithoutDates(const fs::path& pdf)
{
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes { std::istreambuf_iterator<char>(in), {} };
    static const std::regex date(R"(/(CreationDate|ModDate) \(D:[^)]*\))");
    return std::regex_replace(bytes, date, "/$1 ()");
}

// The page number of a file named by a stamp, "pg", the number and "TideCurrent.pdf".
int pageOf(const std::string& name)
{
    std::smatch m;
    static const std::regex form(R"(\d{6}_\d{6}pg(\d+)TideCurrent\.pdf)");
    // regex_match needs the whole name to fit the form: a name like
    // 123456_654321pg12TideCurrent.pdf gives 12, and any other name gives 0.
    return std::regex_match(name, m, form) ? std::stoi(m[1]) : 0;
}

// What pdfinfo says apart from the dates and the file size.
std::map<std::string, std::string> metadata(const fs::path& pdf)
{
    std::map<std::string, std::string> info = PdfTest::Info(pdf);
    for (const char* varying : { "CreationDate", "ModDate", "File size" })
        info.erase(varying);
    return info;
}

} // namespace

class PdfAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineWritesTheDialogsFiles_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("writtenLast");
        // writtenLast is the last date the dialog run leaves in the host; in the last two rows it
        // lies past the chosen last day.
        QTest::addRow("three pages") << "America/Vancouver" << QDate(2023, 1, 1) << QDate(2023, 3, 1)
                                     << QDate(2023, 3, 1);
        QTest::addRow("spring change") << "Europe/Berlin" << QDate(2026, 3, 20) << QDate(2026, 4, 20)
                                       << QDate(2026, 4, 20);
        QTest::addRow("one day moves on two")
            << "America/Vancouver" << QDate(2026, 11, 1) << QDate(2026, 11, 1) << QDate(2026, 11, 3);
        QTest::addRow("earliest to latest first day")
            << "UTC" << QDate(2021, 6, 5) << QDate(2021, 6, 6) << QDate(2021, 6, 7);
    }
    void commandLineWritesTheDialogsFiles()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, writtenLast);
        ScopedTimeZone inZone(zone.toStdString());
        PdfTest::PublishedTable table;
        PdfTest::TempHome home;
        {
            // The inner block ends the clock, host and recorder once the dialog has written its
            // files, before the program runs.
            PdfTest::FixedClock clock(std::chrono::system_clock::now());
            FakePrintHost host;
            // The host starts on a May 2023 range unlike any row's, so the check below sees the
            // range the dialog stored.
            host.firstDateTime = host.dateFirstRange = PdfTest::Day(2023, 5, 1);
            host.dateLastRange = PdfTest::Day(2023, 5, 28);
            ModalRecorder recorder(PickRange(first, last));
            PdfPrint::pbPrint_Action(host);
            QCOMPARE(host.dateLastRange.date(), writtenLast);
        }
        const std::vector<std::string> dialogFiles = home.DesktopFiles();
        const fs::path cliFolder = home.Root() / "cli";
        fs::create_directories(cliFolder);

        // The same zone and home root as the dialog run, with en_US.UTF-8 as the locale; the files
        // go to the cli folder and not to the desktop.
        const ProgramResult result
            = RunProgram({ "--pdf", first.toString(Qt::ISODate).toStdString(), last.toString(Qt::ISODate).toStdString(),
                             "--output", cliFolder.string() },
                { zone.toStdString(), home.Root().string(), "en_US.UTF-8" });
        QCOMPARE(result.status, 0);
        // Standard error is empty exactly when the range was not moved; a moved range must be
        // reported there.
        QCOMPARE(result.err.empty(), writtenLast == last);
        const std::vector<std::string> printed = Split(result.out, '\n');
        QCOMPARE(printed.size(), dialogFiles.size());
        for (size_t k = 0; k < printed.size(); ++k) {
            const fs::path cliFile = printed[k];
            QCOMPARE(cliFile.parent_path(), cliFolder);
            // The k-th printed path and the k-th desktop file both hold page k+1, so each pair
            // compares the same page.
            QCOMPARE(pageOf(cliFile.filename()), int(k) + 1);
            QCOMPARE(pageOf(dialogFiles[k]), int(k) + 1);
            const fs::path dialogFile = home.Desktop() / dialogFiles[k];
            QCOMPARE(metadata(cliFile), metadata(dialogFile));
            // The text laid out by pdftotext is compared too, and the single quotes keep each path
            // whole for the shell.
            QCOMPARE(PdfTest::Run("pdftotext -layout '" + cliFile.string() + "' -"),
                PdfTest::Run("pdftotext -layout '" + dialogFile.string() + "' -"));
            QVERIFY(bytesWithoutDates(cliFile) == bytesWithoutDates(dialogFile));
        }
    }
};

QTEST_MAIN(PdfAgreementTest)
#include "PdfAgreementTest.moc"
