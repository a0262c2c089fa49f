/*
 * Checks Date_Time's two conversions. rjMinSince2000_FromDT turns seconds since the Unix epoch
 * into whole minutes since 2000-01-01 00:00 UTC, and rsSQL_DateFromMinSince2000 turns a minute
 * count back into "YYYY-MM-DD HH:MM:SS" text. Each test sets the process zone with ScopedTimeZone:
 * the first conversion must ignore the zone, while the text counts from local midnight of
 * 2000-01-01 in that zone. Seconds out of range must clamp without a message, and minutes out of
 * range must give empty text and one message, which RecordingScope collects.
 */
#include "Date_Time.h"
#include "RecordingReporter.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Zones with whole, half-hour and far-east offsets and a range of daylight rules.
const std::vector<std::string> kZones = { "UTC", "America/Vancouver", "America/St_Johns", "Australia/Lord_Howe",
    "Pacific/Kiritimati", "America/Havana", "Asia/Kolkata" };

TEST(Date_Time, MinutesSince2000DoNotDependOnTheZone)
{
    using namespace std::chrono;
    for (const auto& zone : kZones) {
        SCOPED_TRACE(zone);
        ScopedTimeZone tz(zone);
        EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(946684800.0), 0);
        // 7822 days from 2000-01-01 to 2021-06-01 give 7822 × 1440 = 11263680 minutes, and 7 h 2
        // min add 422, so the count is 11264102.
        const sys_seconds firstRow = sys_days { 2021y / June / 1 } + 7h + 2min;
        EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(firstRow), 11264102);
        const sys_seconds secondToLast = sys_days { 2027y / May / 28 } + 7h + 29min;
        EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(secondToLast), 14413409);
    }
}

TEST(Date_Time, SecondsAreDroppedByTruncationTowardZero)
{
    const double minute = 946684800.0 + 11264102 * 60.0;
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(minute + 59.9), 11264102);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(minute + 59.0), 11264102);
    // -30 s gives 0 and not -1 because the seconds are cut toward zero: -0.5 minutes becomes 0 and
    // -1.5 becomes -1.
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(946684800.0 - 30.0), 0);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(946684800.0 - 90.0), -1);
}

TEST(Date_Time, SecondsOutsideTheIntegersRangeGiveItsNearestEnd)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();
    RecordingScope scope;
    // NaN gives 0 and the other values clamp to the int64 ends, all without a message.
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(kInfinity), kLargest);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(-kInfinity), kSmallest);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(1e300), kLargest);
    EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(-1e300), kSmallest);
    EXPECT_TRUE(scope.recorder.messages.empty());
}

// Minutes whose seconds do not fit, or whose instant has no calendar date:
// reported through the guard, and the text is empty.
TEST(Date_Time, MinutesBeyondTheCalendarAreReportedAndGiveNoText)
{
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    constexpr int64_t kSmallest = std::numeric_limits<int64_t>::min();
    for (const char* zone : { "UTC", "Australia/Sydney" }) {
        ScopedTimeZone tz(zone);
        // kLargest and kSmallest overflow when turned into seconds; the /60 values and 2^52 fit as
        // seconds but lie past the dates the conversion can give.
        for (const int64_t minutes : { kLargest, kSmallest, kLargest / 60, kSmallest / 60, int64_t { 1 } << 52 }) {
            SCOPED_TRACE(std::string(zone) + " " + std::to_string(minutes));
            RecordingScope scope;
            EXPECT_EQ(Date_Time::rsSQL_DateFromMinSince2000(minutes), "");
            // ASSERT stops the case before messages[0] is read from an empty list.
            ASSERT_EQ(scope.recorder.messages.size(), 1u);
            EXPECT_TRUE(scope.recorder.messages[0].text.starts_with(
                "std::overflow_error in Date_Time.rsSQL_DateFromMinSince2000\n"))
                << scope.recorder.messages[0].text;
            EXPECT_NE(scope.recorder.messages[0].text.find("minutes out of the calendar's range"), std::string::npos);
        }
    }
}

TEST(Date_Time, SqlTextCountsFromLocalMidnightOf2000)
{
    struct Case {
        const char* zone;
        int64_t minutes;
        const char* text;
    };
    // 13500000 is 9375 × 1440, exactly 2025-09-01 00:00 counted from the daylight midnight; under
    // standard time Sydney shows 23:00 on the day before.
    const std::vector<Case> cases = {
        { "UTC", 0, "2000-01-01 00:00:00" },
        { "America/Vancouver", 0, "2000-01-01 00:00:00" },
        { "Pacific/Kiritimati", 0, "2000-01-01 00:00:00" },
        { "America/St_Johns", 0, "2000-01-01 00:00:00" },
        { "UTC", 14413409, "2027-05-28 07:29:00" },
        // Eight hours behind UTC in January 2000, seven in May 2027: the text
        // is the instant shifted by the January offset.
        { "America/Vancouver", 14413409, "2027-05-28 08:29:00" },
        { "America/St_Johns", 14413409, "2027-05-28 08:29:00" },
        { "Asia/Kolkata", 14413409, "2027-05-28 07:29:00" },
        { "UTC", 11264102, "2021-06-01 07:02:00" },
        // On daylight time on 2000-01-01 (UTC+11 in both zones): the count starts
        // at that daylight midnight, so later standard-time instants (UTC+10,
        // Lord Howe UTC+10:30) show an hour, or half an hour, less.
        { "Australia/Sydney", 0, "2000-01-01 00:00:00" },
        { "Australia/Sydney", 14413409, "2027-05-28 06:29:00" },
        { "Australia/Sydney", 13500000, "2025-08-31 23:00:00" },
        { "Australia/Lord_Howe", 0, "2000-01-01 00:00:00" },
        { "Australia/Lord_Howe", 14413409, "2027-05-28 06:59:00" },
        { "Australia/Lord_Howe", 13500000, "2025-08-31 23:30:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone tz(c.zone);
        EXPECT_EQ(Date_Time::rsSQL_DateFromMinSince2000(c.minutes), c.text) << c.minutes;
    }
}

TEST(Date_Time, InUtcTheTwoConversionsAreInverse)
{
    ScopedTimeZone tz("UTC");
    for (int64_t minutes : { int64_t { 0 }, int64_t { 1 }, int64_t { 11264102 }, int64_t { 14413821 } }) {
        const std::string text = Date_Time::rsSQL_DateFromMinSince2000(minutes);
        std::tm tm {};
        // The text is parsed back and timegm reads it as UTC, so in UTC the round trip must return
        // the same minute count.
        ASSERT_NE(strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm), nullptr);
        EXPECT_EQ(Date_Time::rjMinSince2000_FromDT(static_cast<double>(timegm(&tm))), minutes);
    }
}

} // namespace
