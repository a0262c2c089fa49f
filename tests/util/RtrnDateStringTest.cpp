/*
 * Tests rsDayWeek, which names a weekday in the style of a sample word and reports days outside 1
 * to 7. Also tests rsAlphaDateTime, which builds timestamps from a clock fixed by ScopedClock in a
 * zone set by ScopedTimeZone. The rsAlphaDateTime cases include a letter-pair counter kept between
 * calls and a base-36 code for the millisecond of the day.
 */
#include "RtrnDateString.h"
#include "ParamName.h"
#include "RecordingReporter.h"
#include "ScopedClock.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

// day runs from 1 for Sunday to 7 for Saturday; style is a sample weekday whose form the result
// copies.
struct DayCase {
    int64_t day;
    const char* style;
    const char* expected;
};

class DayWeek : public testing::TestWithParam<DayCase> {};

TEST_P(DayWeek, NamesTheDayInTheStyle)
{
    const auto& c = GetParam();
    EXPECT_EQ(RtrnDateString::rsDayWeek(c.day, c.style), c.expected);
}

// Thu gives three letters, Thursday the full name and Th two letters, while Thur., Thurs. and Thu.
// give the matching abbreviations with a point. An empty, lower-case or unknown style falls back
// to the full English name.
INSTANTIATE_TEST_SUITE_P(Styles, DayWeek,
    testing::Values(DayCase { 1, "Thu", "Sun" }, DayCase { 7, "Thursday", "Saturday" }, DayCase { 3, "Thur.", "Tues." },
        DayCase { 5, "Thurs.", "Thurs." }, DayCase { 3, "Thurs.", "Tues." }, DayCase { 5, "Th", "Th" },
        DayCase { 4, "Thu.", "Wed." }, DayCase { 2, "Thu", "Mon" }, DayCase { 5, "", "Thursday" },
        DayCase { 5, "thu", "Thursday" }, DayCase { 6, "Vendredi", "Friday" }),
    [](const auto& info) { return "Day" + std::to_string(info.param.day) + "_" + ParamName(info.param.style); });

TEST(DayWeek, OutOfRangeIsReportedAndEmpty)
{
    // Zero, eight, minus one and the lowest int64 all fall outside 1 to 7.
    for (const int64_t day : { int64_t { 0 }, int64_t { 8 }, int64_t { -1 }, INT64_MIN }) {
        RecordingScope scope;
        EXPECT_EQ(RtrnDateString::rsDayWeek(day, "Thu"), "");
        // Each bad call must report exactly one message, so the recording scope is built afresh on
        // every pass.
        ASSERT_EQ(scope.recorder.messages.size(), 1u);
        EXPECT_EQ(scope.recorder.messages[0].kind, "Exception");
        EXPECT_TRUE(scope.recorder.messages[0].text.starts_with(
            "std::out_of_range in RtrnDateString.rsDayWeek\n\nMODULE: RtrnDateString\nMETHOD: rsDayWeek\n"));
        EXPECT_EQ(scope.recorder.log, std::vector<std::string> { "Exception - RtrnDateString.rsDayWeek" });
    }
}

// 2022-03-07 09:05:04 and 12,345,000 ns, local time.
class AlphaDateTime : public testing::TestWithParam<std::pair<int64_t, const char*>> {
protected:
    // Declared before the clock so that ScopedClock::Local resolves 9:05 in Vancouver; members are
    // built in declaration order.
    ScopedTimeZone zone { "America/Vancouver" };
    ScopedClock clock { ScopedClock::Local(2022, 3, 7, 9, 5, 4, 12'345'000) };
};

TEST_P(AlphaDateTime, Layout)
{
    EXPECT_EQ(RtrnDateString::rsAlphaDateTime(GetParam().first), GetParam().second);
}

// Layouts 0, 14 and -3 are not among the known ones and give the same text as layout 4. Layouts 10
// to 12 append the fraction of the second as milliseconds, microseconds and nanoseconds.
INSTANTIATE_TEST_SUITE_P(WorkedExample, AlphaDateTime,
    testing::Values(std::pair<int64_t, const char*> { 1, "220307" }, std::pair<int64_t, const char*> { 2, "220307_09" },
        std::pair<int64_t, const char*> { 3, "220307_0905" }, std::pair<int64_t, const char*> { 4, "220307_090504" },
        std::pair<int64_t, const char*> { 5, "2203070905" }, std::pair<int64_t, const char*> { 6, "2022.03.07" },
        std::pair<int64_t, const char*> { 8, "03/07/2022 09:05:04" },
        std::pair<int64_t, const char*> { 9, "20220307_090504" },
        std::pair<int64_t, const char*> { 10, "220307_090504_012" },
        std::pair<int64_t, const char*> { 11, "220307_090504_012345" },
        std::pair<int64_t, const char*> { 12, "220307_090504_012345000" },
        std::pair<int64_t, const char*> { 13, "220307_0jgyks" }, std::pair<int64_t, const char*> { 0, "220307_090504" },
        std::pair<int64_t, const char*> { 14, "220307_090504" },
        std::pair<int64_t, const char*> { -3, "220307_090504" }),
    [](const auto& info) { return "Layout" + SignedName(info.param.first); });

TEST_F(AlphaDateTime, LayoutSevenCountsThroughAllLetterPairs)
{
    // The letter pair is state kept between calls, so it is reset here for a known start.
    RtrnDateString::ResetLetterPair();
    std::vector<std::string> endings;
    // 677 calls pass through all 26 × 26 = 676 pairs once and then one step further, to see the
    // wrap back to Aa.
    for (int call = 1; call <= 677; ++call) {
        const std::string stamp = RtrnDateString::rsAlphaDateTime(7);
        ASSERT_EQ(stamp.substr(0, 13), "220307_090504");
        endings.push_back(stamp.substr(13));
        if (call == 1) {
            EXPECT_EQ(RtrnDateString::rsAlphaDateTime(4), "220307_090504"); // other layouts leave the pair alone
        }
    }
    EXPECT_EQ(endings[0], "Aa");
    EXPECT_EQ(endings[1], "Ab");
    EXPECT_EQ(endings[25], "Az");
    EXPECT_EQ(endings[26], "Ba");
    EXPECT_EQ(endings[675], "Zz");
    EXPECT_EQ(endings[676], "Aa");
    EXPECT_EQ(std::set<std::string>(endings.begin(), endings.end()).size(), 676u);
}

struct CodeCase {
    int hour, minute, second;
    long long nanoseconds;
    const char* code;
};

class DayCode : public testing::TestWithParam<CodeCase> {};

// Layout 13 appends the millisecond of the local day in six base-36 digits. For example, 00:00:01
// is 1000 ms, which is 27 × 36 + 28 and is written rs. 999,999 ns is under one millisecond and is
// dropped, giving 000000.
TEST_P(DayCode, IsTheMillisecondOfTheDayInBase36)
{
    const auto& c = GetParam();
    ScopedTimeZone zone("Europe/Berlin");
    ScopedClock clock(ScopedClock::Local(2023, 1, 5, c.hour, c.minute, c.second, c.nanoseconds));
    EXPECT_EQ(RtrnDateString::rsAlphaDateTime(13), std::string("230105_") + c.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, DayCode,
    testing::Values(CodeCase { 0, 0, 0, 0, "000000" }, CodeCase { 12, 0, 0, 0, "0ppxc0" },
        CodeCase { 23, 59, 59, 999'999'999, "1ffunz" }, CodeCase { 0, 0, 0, 999'999, "000000" },
        CodeCase { 0, 0, 1, 0, "0000rs" }),
    [](const auto& info) {
        const auto& c = info.param;
        return "At" + std::to_string(c.hour) + "_" + std::to_string(c.minute) + "_" + std::to_string(c.second) + "_"
            + std::to_string(c.nanoseconds);
    });

// from_time_t fixes one UTC instant; only the zone changes, and layout 9 follows it across the
// date line.
TEST(AlphaDateTimeZone, ReadsTheLocalClock)
{
    // 2022-03-07 17:05:04 UTC is 09:05 in Vancouver and already 8 March in Kiritimati.
    ScopedClock clock(std::chrono::system_clock::from_time_t(1646672704));
    {
        ScopedTimeZone zone("America/Vancouver");
        EXPECT_EQ(RtrnDateString::rsAlphaDateTime(9), "20220307_090504");
    }
    ScopedTimeZone zone("Pacific/Kiritimati");
    EXPECT_EQ(RtrnDateString::rsAlphaDateTime(9), "20220308_070504");
}

} // namespace
