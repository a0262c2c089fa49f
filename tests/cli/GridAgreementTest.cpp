// --grid against the main window's grid: for the same first day and zone the
// TSV rows hold the very numbers the window shows, clock-change days included.
#include "ChartGridModel.h"
#include "ChartGridView.h"
#include "LocalDays.h"
#include "RunProgram.h"
#include "TimeZone.h"
#include "WindowTestSupport.h"
#include "winMain.h"

#include <QtTest>

#include <memory>
#include <sstream>

namespace {

} // namespace

// Builds the window's grid and runs the program's --grid for the same first day and zone, then
// compares the TSV with the grid model row by row and cell by cell.
class GridAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void gridTsvHoldsTheWindowsNumbers_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("first");
        // Four weeks around a spring change, an autumn change, a skipped
        // midnight and a half-hour change.
        QTest::addRow("Vancouver spring") << "America/Vancouver" << QDate(2026, 2, 25);
        QTest::addRow("Berlin autumn") << "Europe/Berlin" << QDate(2025, 10, 12);
        QTest::addRow("Havana midnight") << "America/Havana" << QDate(2024, 3, 1);
        QTest::addRow("Lord Howe half hour") << "Australia/Lord_Howe" << QDate(2022, 3, 20);
    }
    void gridTsvHoldsTheWindowsNumbers()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, first);
        WindowTestEnvironment env;
        ScopedTimeZone inZone(zone.toStdString());
        winMain w;
        // UpdateListBox rebuilds the chart grid from firstDateTime, so the first day has to be set
        // before it runs.
        w.firstDateTime = LocalDays::Midnight(first);
        w.UpdateListBox();
        const ChartGridModel& grid = w.lbCurrentChart->Model();

        // The child gets the same zone and the test environment's home folder as the window, and
        // its standard output is captured.
        const ProgramResult result = RunProgram({ "--grid", first.toString(Qt::ISODate).toStdString() },
            { zone.toStdString(), env.home.path().toStdString() });
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, std::string());
        const std::vector<std::string> rows = Split(result.out, '\n');
        // One header line plus 28 day rows; Split keeps no empty piece after the output's last
        // newline, so that newline adds no row.
        QCOMPARE(rows.size(), size_t(29));
        // Twenty-four hour columns follow the date, from 1A through 11P and ending at 12A.
        QCOMPARE(rows[0],
            std::string("date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t1"
                        "0P\t11P\t12A"));
        QCOMPARE(grid.rowCount(), 28);
        for (int r = 0; r < 28; ++r) {
            const std::vector<std::string> row = Split(rows[static_cast<size_t>(r) + 1], '\t');
            QCOMPARE(row.size(), size_t(25));
            // Each row's date must be the first day plus r, so no day is skipped or repeated
            // across a clock change.
            QCOMPARE(QString::fromStdString(row[0]), first.addDays(r).toString(Qt::ISODate));
            for (int j = 1; j <= 24; ++j)
                QCOMPARE(QString::fromStdString(row[static_cast<size_t>(j)]), grid.Cell(r, j));
        }
    }
};

QTEST_MAIN(GridAgreementTest)
#include "GridAgreementTest.moc"
