// The Day Plan window, offscreen: its table holds the very lines --changes
// prints for the same day and zone, Copy and Ctrl+C give that text, the
// keys move between days within the tide table, a chosen row moves the mark,
// and every control is named for screen readers.
#include "ChangesTable.h"
#include "DayPlan.h"
#include "DayPlot.h"
#include "EmbeddedTexts.h"
#include "LocaleDateFormat.h"
#include "PlanDays.h"
#include "RecordingReporter.h"
#include "RunProgram.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeZone.h"
#include "winDayPlan.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A POSIX TZ string (UTC-8 standard time, daylight time from the second Sunday of March to the
// first Sunday of November), used both for the in-process zone and for the zone handed to the
// separate program run.
const char* const kVancouver = "PST8PDT,M3.2.0,M11.1.0";

// The first value of the pair PlanDays::DaysFrom returns is taken as the day's starting minute,
// and the offset is added to it; for example, 15 * 60 + 30 = 930 minutes after the start of the
// day marks 15:30 on a normal day.
int64_t minuteOf(const PlanDays::Date& day, int64_t minutesAfterStart)
{
    return PlanDays::DaysFrom(day).first + minutesAfterStart;
}

// Key clicks reach only an active window, so tests that send keys call this first; a failed
// QVERIFY here returns only from this helper, though the failure is still recorded.
void showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

// QtTest calls initTestCase once and then each private slot in order, running every slot that has
// a _data twin once per data row.
class DayPlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The embedded tide table sets which days the window can reach, and the en_US locale fixes
        // texts such as "Jul 1, 2026" that later checks compare.
        TideCurrent::UseTable(TideTable::Load(TIDE_TEXT));
        LocaleDateFormat::SetLocale("en_US");
    }

    // The rows cover the two daylight-time changes, a zone whose offset moves by half an hour, a
    // change that falls at midnight, and the first and last days of the tide table.
    void rowsAreTheChangesOfTheDay_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addRow("normal day") << kVancouver << QDate(2026, 7, 1);
        QTest::addRow("spring forward") << kVancouver << QDate(2025, 3, 9);
        QTest::addRow("fall back") << kVancouver << QDate(2025, 11, 2);
        QTest::addRow("Lord Howe half hour") << "Australia/Lord_Howe" << QDate(2025, 4, 6);
        QTest::addRow("Havana skipped midnight") << "America/Havana" << QDate(2025, 3, 9);
        QTest::addRow("table start") << kVancouver << QDate(2021, 6, 1);
        QTest::addRow("table end") << kVancouver << QDate(2027, 5, 28);
    }
    // The window's rows are checked against the output of the program run with --changes for the
    // same day and zone.
    void rowsAreTheChangesOfTheDay()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, day);
        RecordingScope recording;
        ScopedTimeZone inZone(zone.toStdString());
        const ProgramResult result
            = RunProgram({ "--changes", day.toString(Qt::ISODate).toStdString() }, { zone.toStdString(), "" });
        QCOMPARE(result.status, 0);
        const std::vector<std::string> lines = Split(result.out, '\n');

        winDayPlan w;
        w.ShowMinute(minuteOf({ day.year(), day.month(), day.day() }, 0));
        const ChangesTable& table = *w.lbChanges;
        // The first printed line is the header (from, chart, group, band), so the table has one
        // row fewer than there are lines.
        QCOMPARE(size_t(table.rowCount()), lines.size() - 1);
        for (int r = 0; r < table.rowCount(); ++r) {
            const std::vector<std::string> f = Split(lines[size_t(r) + 1], '\t');
            QCOMPARE(f.size(), size_t(4));
            // The first column is compared through its UserRole data, not its text, so the shown
            // time may be formatted differently from the printed one.
            QCOMPARE(table.item(r, 0)->data(Qt::UserRole).toString().toStdString(), f[0]);
            // A chart printed as -1 must appear in the table as "no chart".
            QCOMPARE(table.item(r, 1)->text().toStdString(), f[1] == "-1" ? std::string("no chart") : f[1]);
            QCOMPARE(table.item(r, 2)->text().toStdString(), f[2]);
            QCOMPARE(table.item(r, 3)->text().toStdString(), f[3]);
        }
        QCOMPARE(w.ChangesText().toStdString(), result.out);
        // The clipboard is cleared first, so a value left by an earlier case cannot make the
        // comparison pass.
        QApplication::clipboard()->clear();
        QTest::mouseClick(w.pbCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text().toStdString(), result.out);
        // Nothing may have been reported while the rows were built.
        QVERIFY(recording.recorder.messages.empty());
    }

    void ctrlCInTheTableCopiesTheChanges()
    {
        ScopedTimeZone inZone(kVancouver);
        winDayPlan* w = DayPlan::Show(nullptr, minuteOf({ 2026, 7, 1 }, 15 * 60 + 30));
        showActive(*w);
        w->lbChanges->setFocus();
        // Unrelated text is placed on the clipboard, so a match afterwards shows that Ctrl+C wrote
        // the changes.
        QApplication::clipboard()->setText("atlas");
        QTest::keyClick(w->lbChanges, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), w->ChangesText());
        // In July, Vancouver is at -07:00, and the first row starts at midnight of the day.
        QVERIFY(w->ChangesText().startsWith("from\tchart\tgroup\tband\n2026-07-01 00:00 -07:00\t"));
        w->close();
    }

    void pageKeysMoveByADayWithinTheTable()
    {
        ScopedTimeZone inZone(kVancouver);
        winDayPlan* w = DayPlan::Show(nullptr, minuteOf({ 2026, 7, 1 }, 15 * 60 + 30));
        showActive(*w);
        // Page Down keeps the time of day: the mark at 15:30 moves to 15:30 on the next day.
        QTest::keyClick(w, Qt::Key_PageDown);
        QCOMPARE(w->Day(), (PlanDays::Date { 2026, 7, 2 }));
        QCOMPARE(w->MarkedMinute(), minuteOf({ 2026, 7, 2 }, 15 * 60 + 30));
        QTest::keyClick(w, Qt::Key_PageUp);
        QTest::keyClick(w, Qt::Key_PageUp);
        QCOMPARE(w->Day(), (PlanDays::Date { 2026, 6, 30 }));
        // A second show brings the same window to another day.
        QCOMPARE(DayPlan::Show(nullptr, minuteOf({ 2027, 5, 28 }, 10)), w);
        // 2027-05-28 is the table's last day, so Next is disabled and Page Down leaves the day
        // unchanged.
        QVERIFY(!w->pbNext->isEnabled());
        QTest::keyClick(w, Qt::Key_PageDown);
        QCOMPARE(w->Day(), (PlanDays::Date { 2027, 5, 28 }));
        // 600 minutes marks 10:00 on the table's first day, where Previous is disabled until Next
        // moves one day on.
        DayPlan::Show(nullptr, minuteOf({ 2021, 6, 1 }, 600));
        QVERIFY(!w->pbPrevious->isEnabled());
        QVERIFY(w->pbNext->isEnabled());
        QTest::mouseClick(w->pbNext, Qt::LeftButton);
        QCOMPARE(w->Day(), (PlanDays::Date { 2021, 6, 2 }));
        QVERIFY(w->pbPrevious->isEnabled());
        w->close();
    }

    void choosingARowMovesTheMark()
    {
        ScopedTimeZone inZone(kVancouver);
        winDayPlan w;
        w.ShowMinute(minuteOf({ 2026, 7, 1 }, 15 * 60 + 30));
        QVERIFY(w.lbChanges->rowCount() > 4);
        // Choosing row 3 moves the window's mark and the plot's picked minute to that row's
        // starting minute.
        w.lbChanges->setCurrentCell(3, 0);
        const int64_t from = w.lbChanges->RowMinute(3);
        QCOMPARE(w.MarkedMinute(), from);
        QCOMPARE(w.cnvPlot->Picked(), from);
        QVERIFY2(w.labExplain->text().startsWith("Chart " + w.lbChanges->item(3, 1)->text() + " at "),
            qPrintable(w.labExplain->text()));
        QVERIFY(w.labExplain->text().contains(" since "));
        QVERIFY(w.labExplain->text().contains(": band " + w.lbChanges->item(3, 3)->text() + "."));
    }

    void escapeAndCloseCloseTheWindow()
    {
        ScopedTimeZone inZone(kVancouver);
        // way 0 closes with Escape and way 1 with the Close button. QPointer becomes null if the
        // window is deleted, so the check accepts a deleted window or a hidden one, and
        // DayPlan::Current() must be cleared so that the next Show builds a fresh window.
        for (int way = 0; way < 2; ++way) {
            QPointer<winDayPlan> w = DayPlan::Show(nullptr, minuteOf({ 2026, 7, 1 }, 0));
            showActive(*w);
            if (way == 0)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(w->pbClose, Qt::LeftButton);
            // QTRY_VERIFY keeps processing events until the condition holds, which lets a deferred
            // delete or hide take effect.
            QTRY_VERIFY(!w || !w->isVisible());
            QTRY_VERIFY(!DayPlan::Current());
        }
    }

    void namedForScreenReaders()
    {
        ScopedTimeZone inZone(kVancouver);
        winDayPlan w;
        w.ShowMinute(minuteOf({ 2026, 7, 1 }, 15 * 60 + 30));
        QCOMPARE(w.windowTitle(), QString("Day Plan"));
        QCOMPARE(w.lbChanges->accessibleName(), QString("Chart changes"));
        QCOMPARE(w.lbChanges->columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(
                w.lbChanges->horizontalHeaderItem(c)->text(), QStringList({ "From", "Chart", "Group", "Band" })[c]);
        QVERIFY(!w.cnvPlot->accessibleName().isEmpty());
        const QString summary = w.cnvPlot->accessibleDescription();
        // The plot's description must mention the water and the first row's chart.
        QVERIFY2(summary.contains(" water ") && summary.contains("Chart " + w.lbChanges->item(0, 1)->text() + " from "),
            qPrintable(summary));
        QVERIFY(!w.labExplain->accessibleName().isEmpty());
        QVERIFY(!w.labDay->accessibleName().isEmpty());
        QVERIFY(w.labDay->text().startsWith("Jul 1, 2026"));
        // Every button needs a caption and must be able to take focus, so that it can be reached
        // from the keyboard.
        for (QPushButton* b : { w.pbPrevious, w.pbNext, w.pbCopy, w.pbClose })
            QVERIFY(!b->text().isEmpty() && b->focusPolicy() != Qt::NoFocus);
    }
};

// QTEST_MAIN creates the QApplication and runs the test object; including the .moc file is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DayPlanWindowTest)
#include "DayPlanWindowTest.moc"
