/*
 * Checks the chooser's texts in the fixture's zone: date and time in the locale's style, chart
 * labels, and the chart number of an instant, which is -1 once the instant passes the published
 * table.
 */
#include "ChooserTexts.h"
#include "LocalDays.h"
#include "MainLogicSupport.h"

namespace {

using ChooserTextsTest = VancouverTest;

// ICU writes a narrow no-break space before AM and PM.
const std::string kGap = "\u202F";

TEST_F(ChooserTextsTest, DateAndTimeInTheLocaleStyles)
{
    const QDateTime t(QDate(2022, 3, 7), QTime(9, 5, 42), Qt::LocalTime);
    EXPECT_EQ(ChooserTexts::Date(t).toStdString(), "Mar 7, 2022");
    EXPECT_EQ(ChooserTexts::DateAndTime(t).toStdString(), "Mar 7, 2022 9:05" + kGap + "AM");
    // Switching the locale changes the style to day.month.year with zero padding and a 24-hour
    // clock.
    LocaleDateFormat::SetLocale("de_DE");
    EXPECT_EQ(ChooserTexts::DateAndTime(t).toStdString(), "07.03.2022 09:05");
}

TEST_F(ChooserTextsTest, ChartTexts)
{
    EXPECT_EQ(ChooserTexts::Chart(7), "Chart: 7");
    EXPECT_EQ(ChooserTexts::Chart(-1), "Chart: -1");
    const QDateTime t(QDate(2022, 3, 7), QTime(21, 5), Qt::LocalTime);
    EXPECT_EQ(ChooserTexts::DateNow(t, 43).toStdString(), "Mar 7, 2022 9:05" + kGap + "PM Chart: 43");
}

TEST_F(ChooserTextsTest, ChartAtIsTheChartOfTheInstantsMinute)
{
    // 09:05:42 PST is 17:05 UTC; the seconds do not count.
    const QDateTime t(QDate(2022, 3, 7), QTime(9, 5, 42), Qt::LocalTime);
    EXPECT_EQ(ChooserTexts::ChartAt(t), TideCurrent::NumberChartCanada(utcMinutes(2022, 3, 7, 17, 5)));
}

TEST_F(ChooserTextsTest, NoChartAfterThePublishedTable)
{
    // The second-to-last row is 2027-05-28 07:29 UTC.
    const auto at
        = [](int minute) { return QDateTime::fromSecsSinceEpoch(utcMinutes(2027, 5, 28, 7, minute) * 60 + 946684800); };
    EXPECT_GE(ChooserTexts::ChartAt(at(28)), 1);
    // 07:28 still has a chart; 07:30, just after that row, has none.
    EXPECT_EQ(ChooserTexts::ChartAt(at(30)), -1);
}

} // namespace
