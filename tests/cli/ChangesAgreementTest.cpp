// --changes as a shell runs it, against chart selection minute by minute:
// for whole local days in several zones, every minute's chart is the chart
// of the printed line it falls under, every line names a new chart, and its
// group and band are those --explain gives for its minute.
#include "ChartAnswers.h"
#include "EmbeddedTexts.h"
#include "LocalDayStart.h"
#include "RunProgram.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace {

// zone is handed to the program and to ScopedTimeZone, as a POSIX rule string or a zone name; days
// is how many local days --changes covers.
struct ChangesCase {
    const char* name;
    const char* zone;
    int year, month, day;
    int days;
};

void PrintTo(const ChangesCase& c, std::ostream* os)
{
    *os << c.name;
}

// One parsed output line: the instant it starts and the chart, group and band it prints.
struct Line {
    int64_t seconds; // since 1970
    int64_t chart;
    std::string group, band;
};

// "2025-03-09 04:32 -07:00" as seconds since 1970.
int64_t instantOf(const std::string& text)
{
    // The text must match exactly, e.g. "2025-03-09 04:32 -07:00"; a mismatch fails the test and
    // returns 0.
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}) ([+-])(\d{2}):(\d{2}))");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, form)) << text;
    if (m.empty())
        return 0;
    using namespace std::chrono;
    const auto n = [&](int i) { return std::stoi(m[i].str()); };
    const year_month_day date { year(n(1)), month(static_cast<unsigned>(n(2))), day(static_cast<unsigned>(n(3))) };
    // Treats the wall time as if it were UTC: whole days since 1970 times 86400, plus hours and
    // minutes.
    const int64_t wall
        = static_cast<int64_t>(sys_days(date).time_since_epoch().count()) * 86400 + n(4) * 3600 + n(5) * 60;
    const int64_t offset = (m[6] == "-" ? -1 : 1) * (n(7) * 3600 + n(8) * 60);
    // Subtracting the offset gives the true instant: for -07:00 the offset is -25200, so 04:32
    // local becomes 11:32 UTC.
    return wall - offset;
}

std::vector<Line> parse(const std::string& out)
{
    std::vector<Line> lines;
    const std::vector<std::string> rows = Split(out, '\n');
    EXPECT_FALSE(rows.empty());
    if (rows.empty())
        return lines;
    // The first row must be the header; each later row must have four tab-separated fields, and
    // malformed rows are reported and skipped.
    EXPECT_EQ(rows[0], "from\tchart\tgroup\tband");
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> f = Split(rows[r], '\t');
        EXPECT_EQ(f.size(), 4u) << rows[r];
        if (f.size() == 4)
            lines.push_back({ instantOf(f[0]), std::stoll(f[1]), f[2], f[3] });
    }
    return lines;
}

int64_t minutesOf(int64_t seconds)
{
    // Turns seconds since 1970 into the minutes-since-2000 count NumberChartCanada takes, the
    // inverse of the conversion in GridFillTest.
    return (seconds - 946684800) / 60;
}

class ChangesAgreement : public testing::TestWithParam<ChangesCase> {
protected:
    // The table is loaded once for the suite, so the in-process chart lookups match what the
    // program computes.
    static void SetUpTestSuite() { TideCurrent::UseTable(TideTable::Load(TIDE_TEXT)); }
};

TEST_P(ChangesAgreement, EveryMinutesChartIsItsLines)
{
    const ChangesCase& c = GetParam();
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", c.year, c.month, c.day);
    // The program runs with the case's zone and an empty home.
    const ProgramResult result = RunProgram({ "--changes", day, "--days", std::to_string(c.days) }, { c.zone, "" });
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<Line> lines = parse(result.out);
    ASSERT_FALSE(lines.empty());

    // The test process switches to the same zone, so LocalDayStart finds the same local midnights
    // the program used.
    ScopedTimeZone zone(c.zone);
    // The end is the local midnight after the last day, e.g. 9 March plus 1 day gives midnight of
    // 10 March, which is 23 hours later on spring-forward day.
    const auto end = [&] {
        using namespace std::chrono;
        const year_month_day last { sys_days(year_month_day { year(c.year), month(static_cast<unsigned>(c.month)),
                                        std::chrono::day(static_cast<unsigned>(c.day)) })
            + days(c.days) };
        return LocalDayStart::SecondsSince1970(static_cast<int>(last.year()),
            static_cast<int>(static_cast<unsigned>(last.month())), static_cast<int>(static_cast<unsigned>(last.day())));
    }();
    // The first line must start exactly at local midnight of the first day.
    EXPECT_EQ(lines.front().seconds, LocalDayStart::SecondsSince1970(c.year, c.month, c.day));
    int wrong = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Each line covers the minutes up to the next line's start, or up to the end for the last
        // line.
        const int64_t until = i + 1 < lines.size() ? lines[i + 1].seconds : end;
        ASSERT_LT(line.seconds, until);
        if (i > 0) {
            // Consecutive lines must name different charts, or the second would not mark a change.
            EXPECT_NE(line.chart, lines[i - 1].chart);
        }
        // Every minute is checked; only the first five mismatches are spelled out, and wrong
        // counts all of them for the final check.
        for (int64_t s = line.seconds; s < until; s += 60)
            if (TideCurrent::NumberChartCanada(minutesOf(s)) != line.chart && ++wrong <= 5)
                ADD_FAILURE() << "at " << s << " the chart is " << TideCurrent::NumberChartCanada(minutesOf(s))
                              << ", the line says " << line.chart;
        // Outside the table the chart is -1, and the line prints "-" for both group and band.
        if (line.chart == -1) {
            EXPECT_EQ(line.group, "-");
            EXPECT_EQ(line.band, "-");
            continue;
        }
        // The texts --explain gives for the line's minute.
        std::map<std::string, std::string> explained;
        // Explain's key and value pairs go into a map, so a missing key reads as an empty string.
        for (const auto& [key, value] : ChartAnswers::Explain(line.seconds))
            explained[key] = value;
        EXPECT_EQ(line.group, explained["group"]);
        EXPECT_EQ(line.band, explained["band"]);
    }
    EXPECT_EQ(wrong, 0);
}

// table_start and table_end cross the edges of the table, so their output includes -1 lines; the
// other cases span clock changes, with the Vancouver rules given both as a POSIX string and by
// name.
INSTANTIATE_TEST_SUITE_P(Days, ChangesAgreement,
    testing::Values(ChangesCase { "vancouver_spring_forward", "PST8PDT,M3.2.0,M11.1.0", 2025, 3, 9, 1 },
        ChangesCase { "vancouver_fall_back", "PST8PDT,M3.2.0,M11.1.0", 2025, 11, 2, 1 },
        ChangesCase { "vancouver_by_name_both_changes", "America/Vancouver", 2025, 3, 8, 3 },
        ChangesCase { "vancouver_by_name_fall", "America/Vancouver", 2025, 11, 1, 3 },
        ChangesCase { "lord_howe_autumn", "Australia/Lord_Howe", 2025, 4, 5, 3 },
        ChangesCase { "lord_howe_spring", "Australia/Lord_Howe", 2025, 10, 4, 3 },
        ChangesCase { "havana_spring", "America/Havana", 2025, 3, 8, 3 },
        ChangesCase { "havana_fall", "America/Havana", 2025, 11, 1, 3 },
        ChangesCase { "table_start", "PST8PDT,M3.2.0,M11.1.0", 2021, 5, 31, 2 },
        ChangesCase { "table_end", "PST8PDT,M3.2.0,M11.1.0", 2027, 5, 27, 3 },
        ChangesCase { "table_end_utc", "UTC", 2027, 5, 28, 1 }),
    [](const testing::TestParamInfo<ChangesCase>& info) { return std::string(info.param.name); });

} // namespace
