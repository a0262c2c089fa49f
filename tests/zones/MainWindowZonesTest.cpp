// The main window offscreen in every zone and locale: its date labels, the
// grid the calendar fills, the default PDF range, and the date range dialog
// and PDF file it leads to.
#include "ChartGridView.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "ModalRecorder.h"
#include "PdfTestSupport.h"
#include "TideCurrent.h"
#include "WindowTestSupport.h"
#include "ZoneCases.h"
#include "winDateRange.h"
#include "winMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

// Registers the zone-and-locale pair with Qt's meta-type system, so that QTest::addColumn and
// QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(Zones::ZoneLocale)

namespace {

using Zones::IcuStyle;
using Zones::IsFirstInstantOf;

// Indexed by QDate::dayOfWeek() % 7: Sunday's 7 wraps to 0 and gives "Sun", Monday's 1 gives
// "Mon". The names stay English in every locale.
const char* const kWeekdays[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };

// Whole minutes since the fixed instant of 946684800 seconds, which is what the chart lookup
// takes. For example, 946688400 seconds gives 3600 / 60 = 60. The seconds are dropped, so 15:20:45
// counts as minute 15:20.
int64_t minutesOf(const QDateTime& t)
{
    return (t.toSecsSinceEpoch() - 946684800) / 60;
}

// The text the window shows for the chart at a minute count.
QString chartText(int64_t minutes)
{
    return QString::number(TideCurrent::NumberChartCanada(minutes));
}

// The zone's clock-change days of 2022, or two ordinary days where it has none.
std::pair<QDate, QDate> changeDaysOf2022()
{
    // Keeps 2022's days in the order Zones::ChangeDays gives them. Only the first two are used.
    std::vector<QDate> days;
    for (const QDate d : Zones::ChangeDays())
        if (d.year() == 2022)
            days.push_back(d);
    // Zones that never change their clocks, such as UTC, find fewer than two days. They get two
    // fixed ordinary days instead, so every test still has a spring and an autumn to pick.
    if (days.size() < 2)
        return { QDate(2022, 3, 13), QDate(2022, 11, 6) };
    return { days[0], days[1] };
}

} // namespace

// Each slot runs with a fresh WindowTestEnvironment made in init(). The zone set by use() lives
// until cleanup(), which drops the zone before the environment.
class MainWindowZonesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowTestEnvironment> env;
    std::unique_ptr<ScopedTimeZone> zone;

    // Must run before SetNow and before the window is built, so that both the window and the
    // expected ICU strings see the chosen zone and locale.
    void use(const Zones::ZoneLocale& c)
    {
        zone = std::make_unique<ScopedTimeZone>(c.zone);
        LocaleDateFormat::SetLocale(c.locale);
    }

    // The expected strings come from ICU and the C library's wall clock rather than from Qt. A
    // test therefore cannot pass merely by repeating the window's own formatting.
    QString medium(const Zones::ZoneLocale& c, const QDateTime& t)
    {
        return QString::fromStdString(Zones::IcuText(IcuStyle::MediumDate, c.zone, c.locale, t.toMSecsSinceEpoch()));
    }
    QString shortTime(const Zones::ZoneLocale& c, const QDateTime& t)
    {
        return QString::fromStdString(Zones::IcuText(IcuStyle::ShortTime, c.zone, c.locale, t.toMSecsSinceEpoch()));
    }

    // The grid holds the 28 days from `first`, each from its first instant.
    void expectGridFrom(const winMain& w, const Zones::ZoneLocale& c, QDate first)
    {
        // Row r's label is the medium date of day r's first instant plus the English weekday.
        // Column j (1 to 24) holds the chart for that instant plus j elapsed hours, not for the
        // wall-clock hour. On a 23-hour day, column 24 therefore lies in the next day. With a
        // start at minute m, column 3 expects chart(m + 180).
        const ChartGridModel& grid = w.lbCurrentChart->Model();
        QCOMPARE(grid.rowCount(), 28);
        for (int r = 0; r < 28; ++r) {
            const QDate day = first.addDays(r);
            const QDateTime start = LocalDays::Midnight(day);
            QVERIFY(IsFirstInstantOf(start, day));
            QCOMPARE(grid.Cell(r, 0), medium(c, start) + " " + kWeekdays[day.dayOfWeek() % 7]);
            for (int j = 1; j <= 24; ++j)
                QCOMPARE(grid.Cell(r, j), chartText(minutesOf(start) + 60 * j));
        }
    }

    // One data row per zone and locale pair, named by CaseName, for example
    // "America_St_Johns_fr_CA".
    static void allCombinations()
    {
        QTest::addColumn<Zones::ZoneLocale>("combination");
        for (const Zones::ZoneLocale& c : Zones::AllCombinations())
            QTest::addRow("%s", Zones::CaseName(c).c_str()) << c;
    }

private slots:
    void init() { env = std::make_unique<WindowTestEnvironment>(); }
    void cleanup()
    {
        // Prints any reports the environment recorded before failing, so that a failure shows what
        // was said.
        for (const RecordedMessage& m : env->recording.recorder.messages)
            qWarning("unexpected report: %s", m.text.c_str());
        QVERIFY(env->recording.recorder.messages.empty());
        zone.reset();
        env.reset();
    }

    void labelsShowTheLocalDateAndTime_data() { allCombinations(); }
    void labelsShowTheLocalDateAndTime()
    {
        QFETCH(Zones::ZoneLocale, combination);
        use(combination);
        // A summer afternoon in local time. It is the same wall-clock moment in every zone, so the
        // expected strings differ only by zone and locale.
        const QDateTime now(QDate(2022, 7, 14), QTime(15, 20, 45), Qt::LocalTime);
        WindowTestEnvironment::SetNow(now);
        winMain w;

        QCOMPARE(w.labSelectedDateTime->text(), medium(combination, now) + " " + shortTime(combination, now));
        QCOMPARE(w.labChart->text(), "Chart: " + chartText(minutesOf(now)));
        QCOMPARE(w.labDateFromCalendar->text(), medium(combination, now));
        // labDateNow is compared only after the Now button is clicked.
        w.pbNow->click();
        QCOMPARE(w.labDateNow->text(),
            medium(combination, now) + " " + shortTime(combination, now) + " Chart: " + chartText(minutesOf(now)));
    }

    void calendarFillsTheGridFromEachDaysFirstInstant_data() { allCombinations(); }
    void calendarFillsTheGridFromEachDaysFirstInstant()
    {
        QFETCH(Zones::ZoneLocale, combination);
        use(combination);
        WindowTestEnvironment::SetNow(QDateTime(QDate(2022, 7, 14), QTime(15, 20), Qt::LocalTime));
        winMain w;
        // In zones with clock changes these are 2022's clock-change days, so the grid starts on a
        // day that is 23, 24.5 or 25 hours long, or on a skipped midnight.
        const auto [spring, autumn] = changeDaysOf2022();

        // A change day picked in the calendar: grid, label and default range.
        w.dtpShow->SetSelected(spring);
        QVERIFY(IsFirstInstantOf(w.firstDateTime, spring));
        QVERIFY(IsFirstInstantOf(w.dateFirstRange, spring));
        // The default range covers the grid's 28 days, from spring to spring + 27.
        QVERIFY(IsFirstInstantOf(w.dateLastRange, spring.addDays(27)));
        QCOMPARE(w.labDateFromCalendar->text(), medium(combination, spring.startOfDay()));
        expectGridFrom(w, combination, spring);

        // The same through UpdateListBox, which leaves the range alone.
        w.firstDateTime = autumn.startOfDay();
        // Setting firstDateTime directly and redrawing moves the calendar's selection to autumn.
        // dateFirstRange stays on spring.
        w.UpdateListBox();
        QCOMPARE(w.dtpShow->selectedDate(), autumn);
        QCOMPARE(w.labDateFromCalendar->text(), medium(combination, autumn.startOfDay()));
        QVERIFY(IsFirstInstantOf(w.dateFirstRange, spring));
        expectGridFrom(w, combination, autumn);
    }

    // One row per zone, every one in fr_CA.
    void printWritesTheGridsFourWeeks_data()
    {
        QTest::addColumn<Zones::ZoneLocale>("combination");
        for (const char* zone : Zones::kZones)
            QTest::addRow("%s", zone) << Zones::ZoneLocale { zone, "fr_CA" };
    }
    void printWritesTheGridsFourWeeks()
    {
        QFETCH(Zones::ZoneLocale, combination);
        use(combination);
        WindowTestEnvironment::SetNow(QDateTime(QDate(2022, 7, 14), QTime(15, 20), Qt::LocalTime));
        // The PDF is looked for in the Desktop folder under the test home. It is created before
        // the window so that the folder exists, and stays empty until printing.
        const auto desktop = std::filesystem::path(env->home.path().toStdString()) / "Desktop";
        std::filesystem::create_directories(desktop);
        winMain w;
        const QDate spring = changeDaysOf2022().first;
        w.dtpShow->SetSelected(spring);

        // The dialog opens on the grid's four weeks, within its limits, and OK keeps them.
        ModalRecorder shown([&](QDialog& d) {
            auto& dialog = static_cast<winDateRange&>(d);
            // The QCOMPAREs sit in an inner lambda because a failing check returns from the
            // function it is in. The handler still clicks OK and returns Accepted. The test then
            // stops at the currentTestFailed check below.
            [&] {
                QCOMPARE(dialog.dtpFirst->selectedDate(), spring);
                QCOMPARE(dialog.dtpLast->selectedDate(), spring.addDays(27));
                // The earliest first day matches Zones::kFirstTableDay. The latest last day
                // matches kLastTableDay, and the latest first day is 29 days before it.
                QCOMPARE(dialog.dtpFirst->minimumDate(), QDate(2021, 6, 5));
                QCOMPARE(dialog.dtpFirst->maximumDate(), QDate(2027, 4, 28));
                QCOMPARE(dialog.dtpLast->maximumDate(), QDate(2027, 5, 27));
            }();
            dialog.pbOK->click();
            return QDialog::Accepted;
        });
        w.pbPrint->click();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown.dialogs.size(), size_t(1));
        QVERIFY(!w.didCancelPDF);
        QVERIFY(IsFirstInstantOf(w.dateFirstRange, spring));
        QVERIFY(IsFirstInstantOf(w.dateLastRange, spring.addDays(27)));

        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(desktop))
            files.push_back(entry.path());
        // The Desktop folder started empty, so printing must have written exactly one file.
        QCOMPARE(files.size(), size_t(1));
        // The row labels, one line each, as a reader of the file sees them.
        const std::string text
            = PdfTest::Run("pdftotext -layout -x 0 -y 45 -W 137 -H 560 '" + files[0].string() + "' -");
        QStringList rows = QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
        // -layout pads the columns with spaces. simplified() collapses them, and lines left empty
        // by it are then removed.
        for (QString& row : rows)
            row = row.simplified();
        rows.removeAll(QString());
        QStringList expected;
        for (int r = 0; r < 28; ++r) {
            const QDate day = spring.addDays(r);
            expected << medium(combination, day.startOfDay()) + " " + kWeekdays[day.dayOfWeek() % 7];
        }
        QCOMPARE(rows, expected);
    }
};

QTEST_MAIN(MainWindowZonesTest)
#include "MainWindowZonesTest.moc"
