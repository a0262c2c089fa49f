// The date and time labels in every zone and locale: the medium date and the
// short time of the local wall clock, as ICU writes them for the zone named.
#include "ChooserTexts.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "ParamName.h"
#include "ZoneFixture.h"

namespace {

using Zones::IcuStyle;
using Zones::IcuText;

// Instants (ms since 1970) where zones disagree about the date or the hour.
const qint64 kInstants[] = {
    QDateTime(QDate(2022, 3, 13), QTime(4, 59), Qt::UTC).toMSecsSinceEpoch(), // Havana: 23:59, before the jump
    QDateTime(QDate(2022, 3, 13), QTime(5, 0), Qt::UTC).toMSecsSinceEpoch(), // Havana: 01:00, after it
    QDateTime(QDate(2022, 4, 2), QTime(15, 15), Qt::UTC).toMSecsSinceEpoch(), // Lord Howe: the half-hour back
    QDateTime(QDate(2022, 7, 14), QTime(10, 30), Qt::UTC).toMSecsSinceEpoch(), // Kiritimati: already 15 July
    QDateTime(QDate(2022, 11, 6), QTime(4, 45), Qt::UTC).toMSecsSinceEpoch(), // St. John's: the hour back
    QDateTime(QDate(2026, 12, 31), QTime(23, 59), Qt::UTC).toMSecsSinceEpoch(),
};

class DateLabels : public ZoneFixture<Zones::ZoneLocale> {
protected:
    void SetUp() override { Use(GetParam().zone, GetParam().locale); }
};

TEST_P(DateLabels, ShowTheLocalDateAndTimeInTheLocaleStyles)
{
    const auto [zone, locale] = GetParam();
    for (const qint64 ms : kInstants) {
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        const std::string date = IcuText(IcuStyle::MediumDate, zone, locale, ms);
        const std::string time = IcuText(IcuStyle::ShortTime, zone, locale, ms);
        EXPECT_EQ(ChooserTexts::Date(t).toStdString(), date);
        EXPECT_EQ(ChooserTexts::DateAndTime(t).toStdString(), date + " " + time);
        EXPECT_EQ(ChooserTexts::DateNow(t, 17).toStdString(), date + " " + time + " Chart: 17");
    }
}

TEST_P(DateLabels, DayTextsNameTheLocalDayAndItsWeekday)
{
    const auto [zone, locale] = GetParam();
    const char* const weekdays[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    for (const QDate day : Zones::ChangeDays()) {
        const QDateTime start = LocalDays::Midnight(day);
        const std::string expected = IcuText(IcuStyle::MediumDate, zone, locale, start.toMSecsSinceEpoch()) + " "
            + weekdays[day.dayOfWeek() % 7];
        EXPECT_EQ(GridFill::DayText(start).toStdString(), expected) << day.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateLabels, testing::ValuesIn(Zones::AllCombinations()),
    [](const auto& info) { return Zones::CaseName(info.param); });

// A few texts written out, so a change in what the styles give shows here.
struct LiteralCase {
    const char* zone;
    const char* locale;
    QDateTime utc;
    const char* text;
};

class DateLabelTexts : public ZoneFixture<LiteralCase> {
protected:
    void SetUp() override { Use(GetParam().zone, GetParam().locale); }
};

TEST_P(DateLabelTexts, AreTheLocalWallClock)
{
    const QDateTime t = GetParam().utc.toLocalTime();
    EXPECT_EQ(ChooserTexts::DateAndTime(t).toStdString(), GetParam().text);
}

const QDateTime kHavanaJump(QDate(2022, 3, 13), QTime(5, 0), Qt::UTC);
const QDateTime kJulyEvening(QDate(2022, 7, 14), QTime(10, 30), Qt::UTC);

INSTANTIATE_TEST_SUITE_P(Zones, DateLabelTexts,
    testing::Values(LiteralCase { "America/Havana", "en_US", kHavanaJump, "Mar 13, 2022 1:00\u202fAM" },
        LiteralCase { "America/Vancouver", "en_US", kHavanaJump, "Mar 12, 2022 9:00\u202fPM" },
        LiteralCase { "America/St_Johns", "en_CA", kHavanaJump, "Mar 13, 2022 1:30\u202fa.m." },
        LiteralCase { "Australia/Lord_Howe", "de_DE", kHavanaJump, "13.03.2022 16:00" },
        LiteralCase { "Pacific/Kiritimati", "ja_JP", kHavanaJump, "2022/03/13 19:00" },
        LiteralCase { "UTC", "fr_CA", kHavanaJump, "13 mars 2022 05 h 00" },
        LiteralCase { "Pacific/Kiritimati", "fr_CA", kJulyEvening, "15 juill. 2022 00 h 30" },
        LiteralCase { "America/Vancouver", "fr_CA", kJulyEvening, "14 juill. 2022 03 h 30" }),
    [](const auto& info) {
        const auto& c = info.param;
        return ParamName(std::string(c.zone) + "_" + c.locale + "_" + c.utc.toString("yyyyMMddHHmm").toStdString());
    });

} // namespace
