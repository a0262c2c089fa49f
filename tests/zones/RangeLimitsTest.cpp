// The days the pickers and the date range dialog offer, in every zone: the
// same calendar days everywhere, each at the first instant of its local day,
// and every hour they can reach has a chart.
#include "DateRangeLimits.h"
#include "DayRows.h"
#include "GridFill.h"
#include "TableDays.h"
#include "TideCurrent.h"
#include "ZoneFixture.h"

namespace {

using Zones::IsFirstInstantOf;

class RangeLimits : public ZoneFixture<const char*> {
protected:
    void SetUp() override { Use(GetParam(), "en_US"); }
    const Int1Dou1Array& table() const { return *TideCurrent::Table(); }
};

struct Limit {
    const char* name;
    QDateTime (*day)(const Int1Dou1Array&);
    QDate expected;
};

const Limit kLimits[] = {
    { "main pickers' earliest", [](const Int1Dou1Array&) { return TableDays::Earliest(); }, { 2021, 6, 5 } },
    { "main pickers' latest", [](const Int1Dou1Array& t) { return TableDays::LatestGridStart(t); }, { 2027, 4, 29 } },
    { "dialog's earliest", [](const Int1Dou1Array&) { return TableDays::Earliest(); }, { 2021, 6, 5 } },
    { "dialog's latest first day", TableDays::LatestFirstDay, { 2027, 4, 28 } },
    { "dialog's latest last day", TableDays::LatestLastDay, { 2027, 5, 27 } },
};

TEST_P(RangeLimits, AreTheSameDaysInEveryZone)
{
    for (const Limit& limit : kLimits)
        EXPECT_TRUE(IsFirstInstantOf(limit.day(table()), limit.expected))
            << limit.name << ": " << limit.day(table()).toString(Qt::ISODate).toStdString();
}

int64_t minutesOf(const QDateTime& t)
{
    return (t.toSecsSinceEpoch() - 946684800) / 60;
}

TEST_P(RangeLimits, EveryHourTheyReachHasAChart)
{
    // The first hour of the earliest day, the grid that starts on the latest
    // day, and the whole of the dialog's latest last day.
    std::vector<int64_t> minutes { minutesOf(TableDays::Earliest()) };
    for (const QDateTime& day : DayRows::Starts(TableDays::LatestGridStart(), GridFill::kRows))
        for (const int64_t m : DayRows::HourMinutes(day))
            minutes.push_back(m);
    const int64_t lastDay = minutesOf(TableDays::LatestLastDay(table()));
    for (int h = 0; h <= 24; ++h)
        minutes.push_back(lastDay + 60 * h);
    for (const int64_t m : minutes) {
        const int64_t chart = TideCurrent::NumberChartCanada(m);
        EXPECT_TRUE(chart >= 1 && chart <= 43) << "minute " << m << " gives " << chart;
    }
}

TEST_P(RangeLimits, TheTwoDayGapLandsOnFirstInstantsAroundClockChanges)
{
    for (const QDate day : Zones::ChangeDays()) {
        for (const QDate first : { day.addDays(-2), day.addDays(-1), day }) {
            const QDateTime start = first.startOfDay();
            const auto last = DateRangeLimits::LastDayFor(start, start);
            ASSERT_TRUE(last);
            EXPECT_TRUE(IsFirstInstantOf(*last, first.addDays(2))) << first.toString(Qt::ISODate).toStdString();
            const auto back = DateRangeLimits::FirstDayFor(start, start);
            ASSERT_TRUE(back);
            EXPECT_TRUE(IsFirstInstantOf(*back, first.addDays(-2))) << first.toString(Qt::ISODate).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, RangeLimits, testing::ValuesIn(Zones::kZones),
    [](const auto& info) { return Zones::Identifier(info.param); });

} // namespace
