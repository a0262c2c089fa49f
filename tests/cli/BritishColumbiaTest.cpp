// British Columbia on the zone rules that stopped its clock changes (tzdata
// 2026f: -07:00 all year from 2026-11-01). ICU's own rules still change the
// clocks there, so every date text must come from the system's zone data:
// the window's grid rows, the PDF rows and the chooser's label name the day
// and time of the very numbers they stand beside, as --grid does.
#include "ChartGridModel.h"
#include "ChartGridView.h"
#include "ChartPages.h"
#include "DateTimeChooser.h"
#include "LocalDays.h"
#include "PageSheet.h"
#include "PinnedZones.h"
#include "RunProgram.h"
#include "TideCurrent.h"
#include "WindowTestSupport.h"
#include "winMain.h"

#include <QLabel>
#include <QtTest>

namespace {

// en_US's medium date and its weekday, from the calendar alone: "Dec 12, 2026 Sat".
QString dayLabel(QDate day)
{
    return QLocale::c().toString(day, QStringLiteral("MMM d, yyyy ddd"));
}

// ICU puts a narrow no-break space before AM and PM; the test compares words.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), QLatin1Char(' '));
}

// --grid's rows for four weeks from `first`: date, then 24 chart numbers. The
// program inherits the pinned rules' TZDIR.
std::vector<std::vector<std::string>> gridRows(QDate first, const std::string& home)
{
    const ProgramResult result
        = RunProgram({ "--grid", first.toString(Qt::ISODate).toStdString() }, { "America/Vancouver", home });
    std::vector<std::vector<std::string>> rows;
    if (result.status != 0)
        return rows;
    const std::vector<std::string> lines = Split(result.out, '\n');
    for (size_t i = 1; i < lines.size(); ++i)
        rows.push_back(Split(lines[i], '\t'));
    return rows;
}

} // namespace

class BritishColumbiaTest : public QObject {
    Q_OBJECT

private slots:
    void theRulesAreTheOnesPinned()
    {
        // Guards the cases below: no change on 2026-11-01, -07:00 in December.
        PinnedZones::ScopedZoneRules rules(PinnedZones::k2026f, "America/Vancouver");
        const QDateTime before(QDate(2026, 10, 31), QTime(12, 0));
        const QDateTime after(QDate(2026, 12, 12), QTime(12, 0));
        QCOMPARE(before.offsetFromUtc(), -7 * 3600);
        QCOMPARE(after.offsetFromUtc(), -7 * 3600);
        QCOMPARE(QDateTime(QDate(2026, 11, 1), QTime(0, 0)).secsTo(QDateTime(QDate(2026, 11, 2), QTime(0, 0))), 86400);
    }

    void gridRowsNameTheDaysTheyHold_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addRow("over the change that did not happen") << QDate(2026, 10, 20);
        QTest::addRow("December") << QDate(2026, 12, 12);
    }
    void gridRowsNameTheDaysTheyHold()
    {
        QFETCH(QDate, first);
        WindowTestEnvironment env;
        PinnedZones::ScopedZoneRules rules(PinnedZones::k2026f, "America/Vancouver");
        winMain w;
        w.firstDateTime = LocalDays::Midnight(first);
        w.UpdateListBox();
        const ChartGridModel& grid = w.lbCurrentChart->Model();

        const auto rows = gridRows(first, env.home.path().toStdString());
        QCOMPARE(rows.size(), size_t(28));
        QCOMPARE(grid.rowCount(), 28);
        for (int r = 0; r < 28; ++r) {
            const auto& row = rows[static_cast<size_t>(r)];
            QCOMPARE(row.size(), size_t(25));
            const QDate day = QDate::fromString(QString::fromStdString(row[0]), Qt::ISODate);
            QCOMPARE(day, first.addDays(r));
            QCOMPARE(grid.Cell(r, 0), dayLabel(day));
            for (int j = 1; j <= 24; ++j)
                QCOMPARE(grid.Cell(r, j).toStdString(), row[static_cast<size_t>(j)]);
        }
    }

    void pdfRowsNameTheDaysTheyHold()
    {
        WindowTestEnvironment env;
        PinnedZones::ScopedZoneRules rules(PinnedZones::k2026f, "America/Vancouver");
        const QDate first(2026, 12, 12);
        const auto pages = ChartPages::BuildPages(LocalDays::Midnight(first), LocalDays::Midnight(first.addDays(6)),
            [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); });
        QCOMPARE(pages.size(), size_t(1));
        const PageSheet sheet = PageSheets::SheetOf(pages[0]);
        QCOMPARE(sheet.caption, std::string("Date: Dec 12, 2026"));

        const auto rows = gridRows(first, env.home.path().toStdString());
        QCOMPARE(sheet.rows.size(), size_t(7));
        for (size_t r = 0; r < 7; ++r) {
            const QDate day = QDate::fromString(QString::fromStdString(rows[r][0]), Qt::ISODate);
            QCOMPARE(QString::fromStdString(sheet.rows[r].label), dayLabel(day));
            for (size_t h = 0; h < 24; ++h)
                QCOMPARE(std::to_string(sheet.rows[r].charts[h]), rows[r][h + 1]);
        }
    }

    void theChoosersLabelShowsItsClock()
    {
        WindowTestEnvironment env;
        PinnedZones::ScopedZoneRules rules(PinnedZones::k2026f, "America/Vancouver");
        winMain w;
        const QDateTime picked(QDate(2026, 12, 12), QTime(23, 38));
        w.dtpAny->SetValue(picked);
        QCOMPARE(w.dtpAny->Value().time(), QTime(23, 38));
        QCOMPARE(plainSpaces(w.labSelectedDateTime->text()), QStringLiteral("Dec 12, 2026 11:38 PM"));
        w.dtpShow_DateChanged(LocalDays::Midnight(QDate(2026, 12, 12)));
        QCOMPARE(w.labDateFromCalendar->text(), QStringLiteral("Dec 12, 2026"));
    }
};

QTEST_MAIN(BritishColumbiaTest)
#include "BritishColumbiaTest.moc"
