// The clock face, the date picker and the date-and-time chooser, driven as a
// user drives them: mouse drags, arrow keys, clicks.
#include "ClockFace.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "TimeZone.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// A wall-clock time in the current zone; the skip and repeat tests use utc() instead, because a
// wall-clock time there can name no instant or two.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// The point on `face` at `fraction` of its radius towards `degrees` (clockwise from 12).
QPoint pointOn(const ClockFace& face, double degrees, double fraction)
{
    // Degrees run clockwise from 12 and screen y grows downwards, hence sin for x and minus cos
    // for y: 90 degrees at fraction 1 is Centre plus (Radius, 0), the 3 o'clock point.
    const double a = degrees * std::numbers::pi / 180.0;
    const double r = face.Radius() * fraction;
    return (face.Centre() + QPointF(r * std::sin(a), -r * std::cos(a))).toPoint();
}

// An instant given in UTC.
QDateTime utc(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

void drag(ClockFace& face, QPoint from, QPoint to)
{
    // One press, a move through the midpoint of the straight line, a move to the end and a
    // release, so the face receives a whole drag.
    QTest::mousePress(&face, Qt::LeftButton, {}, from);
    QTest::mouseMove(&face, (from + to) / 2);
    QTest::mouseMove(&face, to);
    QTest::mouseRelease(&face, Qt::LeftButton, {}, to);
}

} // namespace

class ChooserWidgetsTest : public QObject {
    Q_OBJECT

private:
    // Made fresh before each test function and dropped after it, so each test function gets its
    // own.
    std::unique_ptr<WindowTestEnvironment> env;

    // A chooser at a fixed size, so the face's geometry is the same in every test, with the limits
    // that valuesKeepToTheLimitsAndDropSeconds relies on.
    struct Chooser {
        DateTimeChooser widget { nullptr };
        Chooser()
        {
            widget.resize(298, 155);
            widget.SetLimits(local(2021, 6, 5), local(2027, 4, 29));
        }
    };

private slots:
    // Qt Test runs init before every test function and cleanup after it.
    void init() { env = std::make_unique<WindowTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void clockDrags_data()
    {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<double>("grabAt"); // degrees
        QTest::addColumn<double>("grabReach"); // fraction of the radius
        QTest::addColumn<double>("dropAt");
        QTest::addColumn<QTime>("to");
        // At 3:45 the minute hand points to 9, the hour hand just past 3.
        QTest::newRow("minute hand forward past 12") << QTime(3, 45) << 270.0 << 0.8 << 30.0 << QTime(4, 5);
        QTest::newRow("minute hand back") << QTime(3, 45) << 270.0 << 0.8 << 180.0 << QTime(3, 30);
        // At 3:45 the hour hand sits at 3 × 30 + 45 / 2 = 112.5 degrees; it is grabbed at 112, at
        // 0.4 of the radius, and dropped at 215, between 7 at 210 and 8 at 240, giving 7:45.
        QTest::newRow("hour hand to 7") << QTime(3, 45) << 112.0 << 0.4 << 215.0 << QTime(7, 45);
        // At 11:10 the hour hand is at 335 degrees; dragged past 12 to 20 degrees it gives 12:10,
        // the afternoon, not midnight.
        QTest::newRow("hour hand past 12 into the afternoon") << QTime(11, 10) << 335.0 << 0.4 << 20.0 << QTime(12, 10);
    }

    void clockDrags()
    {
        QFETCH(QTime, from);
        QFETCH(double, grabAt);
        QFETCH(double, grabReach);
        QFETCH(double, dropAt);
        QFETCH(QTime, to);
        Chooser c;
        c.widget.SetValue(QDateTime(QDate(2022, 7, 14), from, Qt::LocalTime));
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        ClockFace& face = *c.widget.Clock();
        // Every drop is at 0.8 of the radius, whichever hand was grabbed.
        drag(face, pointOn(face, grabAt, grabReach), pointOn(face, dropAt, 0.8));
        QCOMPARE(c.widget.Value(), QDateTime(QDate(2022, 7, 14), to, Qt::LocalTime));
        QVERIFY(!changes.isEmpty());
        // The last signal carries the final value, so listeners end on what Value() returns.
        QCOMPARE(changes.last().at(0).toDateTime(), c.widget.Value());
        QCOMPARE(c.widget.PmButton()->isChecked(), to.hour() >= 12);
    }

    void arrowKeysStepTheTime_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        // Right and left step one minute, up and down one hour; all stay on 14 July, so down from
        // 00:30 wraps to 23:30 of that same day.
        QTest::newRow("right") << int(Qt::Key_Right) << QTime(9, 59) << QTime(10, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << QTime(9, 0) << QTime(8, 59);
        QTest::newRow("up") << int(Qt::Key_Up) << QTime(11, 30) << QTime(12, 30);
        QTest::newRow("down wraps in the day") << int(Qt::Key_Down) << QTime(0, 30) << QTime(23, 30);
    }

    void arrowKeysStepTheTime()
    {
        QFETCH(int, key);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        Chooser c;
        c.widget.SetValue(QDateTime(QDate(2022, 7, 14), from, Qt::LocalTime));
        QTest::keyClick(c.widget.Clock(), Qt::Key(key));
        QCOMPARE(c.widget.Value(), QDateTime(QDate(2022, 7, 14), to, Qt::LocalTime));
    }

    void amAndPmSwitchTheHalfOfTheDay()
    {
        Chooser c;
        c.widget.SetValue(local(2022, 7, 14, 9, 5));
        QVERIFY(c.widget.AmButton()->isChecked());
        // PM adds twelve hours and AM takes them away again, keeping the minutes.
        QTest::mouseClick(c.widget.PmButton(), Qt::LeftButton);
        QCOMPARE(c.widget.Value(), local(2022, 7, 14, 21, 5));
        QTest::mouseClick(c.widget.AmButton(), Qt::LeftButton);
        QCOMPARE(c.widget.Value(), local(2022, 7, 14, 9, 5));
    }

    void calendarChangesTheDateAndKeepsTheTime()
    {
        Chooser c;
        c.widget.SetValue(local(2022, 7, 14, 9, 5));
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        c.widget.Calendar()->setSelectedDate(QDate(2022, 7, 20));
        // Exactly one signal for one calendar pick, and the new date keeps 09:05.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(c.widget.Value(), local(2022, 7, 20, 9, 5));
    }

    void programSetsAreReportedOnceEach()
    {
        Chooser c;
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        // The first value is reported even when the calendar already shows its date.
        c.widget.SetValue(QDateTime::currentDateTime());
        QCOMPARE(changes.size(), 1);
        // Setting the value it already holds is not reported again.
        c.widget.SetValue(c.widget.Value());
        QCOMPARE(changes.size(), 1);
    }

    void valuesKeepToTheLimitsAndDropSeconds_data()
    {
        QTest::addColumn<QDateTime>("set");
        QTest::addColumn<QDateTime>("value");
        // Seconds are dropped, so 09:05:59 gives 09:05; outside the limits only the date is
        // clamped, to 5 June 2021 or 29 April 2027, and the time of day is kept.
        QTest::newRow("inside") << QDateTime(QDate(2022, 7, 14), QTime(9, 5, 59), Qt::LocalTime)
                                << local(2022, 7, 14, 9, 5);
        QTest::newRow("before") << local(2020, 1, 1, 8, 0) << local(2021, 6, 5, 8, 0);
        QTest::newRow("after") << local(2027, 6, 1, 23, 59) << local(2027, 4, 29, 23, 59);
    }

    void valuesKeepToTheLimitsAndDropSeconds()
    {
        QFETCH(QDateTime, set);
        QFETCH(QDateTime, value);
        Chooser c;
        c.widget.SetValue(set);
        QCOMPARE(c.widget.Value(), value);
    }

    // Vancouver, 13 March 2022: the clocks skip 02:00 to 02:59.
    void springSkipShowsTheFirstInstantAfterIt()
    {
        Chooser c;
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        c.widget.SetValue(utc(2022, 3, 13, 9, 30)); // 01:30 PST
        // Up from 01:30 PST asks for 02:30, which is skipped, so the value is 03:00 PDT and the
        // face shows 180 minutes; the two signals are SetValue's and the key's.
        QTest::keyClick(c.widget.Clock(), Qt::Key_Up);
        QCOMPARE(c.widget.Value(), utc(2022, 3, 13, 10)); // 03:00 PDT
        QCOMPARE(c.widget.Clock()->Minutes(), 3 * 60);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().at(0).toDateTime(), c.widget.Value());
        // Back a minute from the end of the skip: the minute before it.
        QTest::keyClick(c.widget.Clock(), Qt::Key_Left);
        // 03:00 PDT minus one minute is 01:59 PST, 09:59 UTC, shown as 119 minutes.
        QCOMPARE(c.widget.Value(), utc(2022, 3, 13, 9, 59));
        QCOMPARE(c.widget.Clock()->Minutes(), 60 + 59);
    }

    void skippedClockTimeOnAnotherYearsDayIsAChange()
    {
        Chooser c;
        c.widget.SetValue(local(2022, 7, 14, 2, 30));
        // The spy starts after SetValue, so it counts only the two date picks; both count as
        // changes even though the face shows 03:00 after each, since 02:30 is skipped on both
        // days.
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        c.widget.Calendar()->setSelectedDate(QDate(2022, 3, 13));
        c.widget.Calendar()->setSelectedDate(QDate(2023, 3, 12));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toDateTime(), utc(2022, 3, 13, 10));
        QCOMPARE(changes.at(1).at(0).toDateTime(), utc(2023, 3, 12, 10));
        QCOMPARE(c.widget.Clock()->Minutes(), 3 * 60);
    }

    // Vancouver, 6 November 2022: the clocks repeat 01:00 to 01:59.
    void startInTheRepeatedHourKeepsTheSecondOccurrence()
    {
        Chooser c;
        const QDateTime second = utc(2022, 11, 6, 9, 30); // 01:30 PST
        // The 42 extra seconds check that dropping them keeps the second occurrence, 09:30 UTC,
        // not the first at 08:30.
        c.widget.SetValue(second.addSecs(42));
        QCOMPARE(c.widget.Value(), second);
        QCOMPARE(c.widget.Clock()->Minutes(), 90);
        QTest::keyClick(c.widget.Clock(), Qt::Key_Right);
        QCOMPARE(c.widget.Value(), second.addSecs(60));
    }

    void steppingOnRunsThroughBothOccurrences()
    {
        Chooser c;
        c.widget.SetValue(utc(2022, 11, 6, 8, 0)); // 01:00 PDT
        QSignalSpy changes(&c.widget, &DateTimeChooser::DateChanged);
        // 120 minutes from 01:00 PDT run through 01:00–01:59 PDT and 01:00–01:59 PST and end at
        // 02:00 PST; each press gives its own instant, one minute after the last.
        for (int press = 0; press < 120; ++press)
            QTest::keyClick(c.widget.Clock(), Qt::Key_Right);
        QCOMPARE(changes.size(), 120);
        for (int i = 0; i < 120; ++i)
            QCOMPARE(changes.at(i).at(0).toDateTime(), utc(2022, 11, 6, 8, 0).addSecs(60LL * (i + 1)));
        QCOMPARE(c.widget.Clock()->Minutes(), 2 * 60); // 02:00 PST
        for (int press = 0; press < 120; ++press)
            QTest::keyClick(c.widget.Clock(), Qt::Key_Left);
        QCOMPARE(c.widget.Value(), utc(2022, 11, 6, 8, 0));
    }

    void draggingTheMinuteHandOnPassesIntoTheSecondOccurrence()
    {
        Chooser c;
        c.widget.SetValue(utc(2022, 11, 6, 8, 50)); // 01:50 PDT
        ClockFace& face = *c.widget.Clock();
        // The minute hand goes from 300 degrees (50) past 12 to 60 degrees (10), so 01:50 PDT
        // becomes 01:10 PST; the face counts 70 minutes from midnight, still AM.
        drag(face, pointOn(face, 300.0, 0.8), pointOn(face, 60.0, 0.8));
        QCOMPARE(c.widget.Value(), utc(2022, 11, 6, 9, 10)); // 01:10 PST
        QCOMPARE(face.Minutes(), 70);
        QVERIFY(c.widget.AmButton()->isChecked());
    }

    // Havana skips the midnight hour on 13 March 2022 and repeats it on 6 November 2022.
    void havanaMidnights()
    {
        const ScopedTimeZone havana("America/Havana");
        Chooser c;
        c.widget.SetValue(utc(2022, 3, 12, 5, 30)); // 00:30 CST
        // 00:30 does not exist on 13 March, so the date pick gives 01:00 CDT, 60 minutes on the
        // face.
        c.widget.Calendar()->setSelectedDate(QDate(2022, 3, 13));
        QCOMPARE(c.widget.Value(), utc(2022, 3, 13, 5)); // 01:00 CDT
        QCOMPARE(c.widget.Clock()->Minutes(), 60);

        c.widget.SetValue(utc(2022, 11, 6, 4, 59)); // 00:59 CDT
        // From 00:59 CDT, the last minute of the first midnight hour, one minute on is 00:00 CST,
        // the start of the second, shown as 0 minutes.
        QTest::keyClick(c.widget.Clock(), Qt::Key_Right);
        QCOMPARE(c.widget.Value(), utc(2022, 11, 6, 5)); // 00:00 CST
        QCOMPARE(c.widget.Clock()->Minutes(), 0);
        QTest::keyClick(c.widget.Clock(), Qt::Key_Left);
        QCOMPARE(c.widget.Value(), utc(2022, 11, 6, 4, 59));
    }

    void datePickerReports()
    {
        DatePicker picker(nullptr);
        picker.SetLimits(QDate(2021, 6, 5), QDate(2027, 4, 29));
        QSignalSpy changes(&picker, &DatePicker::DateChanged);
        picker.SetSelected(picker.selectedDate()); // the first set always counts
        QCOMPARE(changes.size(), 1);
        // A date past the upper limit is reported as the limit itself, 29 April 2027.
        picker.SetSelected(QDate(2030, 1, 1));
        QCOMPARE(changes.last().at(0).toDate(), QDate(2027, 4, 29));
        // The quiet set changes the date without a signal, so the count stays at 2.
        picker.SetSelectedQuietly(QDate(2022, 1, 1));
        QCOMPARE(changes.size(), 2);
        picker.setSelectedDate(QDate(2022, 1, 2)); // as a click would
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.last().at(0).toDate(), QDate(2022, 1, 2));
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(ChooserWidgetsTest)
#include "ChooserWidgetsTest.moc"
