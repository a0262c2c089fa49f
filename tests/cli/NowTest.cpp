// "now" and "today" come from the program's clock.
#include "Clock.h"
#include "CommandLine.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Answer {
    std::string out, err;
    int status;
};

Answer run(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    // CommandLine::Run runs in this process, so it reads the fixture's fixed Clock source and its
    // ScopedTimeZone.
    const int status = CommandLine::Run(arguments, "0", out, err);
    return { out.str(), err.str(), status };
}

class NowTest : public testing::Test {
protected:
    NowTest()
    {
        // 2026-07-01 12:00:30 UTC, 05:00:30 in Vancouver.
        Clock::SetSource([] { return Clock::Instant(std::chrono::seconds(1782907230)); });
    }
    // Clears the source when each test ends, so the fixed instant does not reach other tests.
    ~NowTest() override { Clock::SetSource({}); }
    ScopedTimeZone zone { "America/Vancouver" };
};

TEST_F(NowTest, ChartAndExplainDefaultToNow)
{
    EXPECT_EQ(run({ "--chart" }).out, run({ "--chart", "2026-07-01T12:00:30Z" }).out);
    // The chart for now, 05:00:30 local, must match the chart for 05:00, so the 30 seconds don't
    // change it.
    EXPECT_EQ(run({ "--chart", "now" }).out, run({ "--chart", "2026-07-01 05:00" }).out);
    const Answer explained = run({ "--explain" });
    EXPECT_EQ(explained.status, 0);
    // rfind with position 0 checks for a prefix: the explanation must start with the local
    // instant, keeping its seconds and the -07:00 offset.
    EXPECT_EQ(explained.out.rfind("instant: 2026-07-01 05:00:30 -07:00\n", 0), 0u) << explained.out;
}

TEST_F(NowTest, GridStartsTodayForFourWeeks)
{
    const Answer grid = run({ "--grid" });
    EXPECT_EQ(grid.status, 0);
    EXPECT_EQ(grid.out, run({ "--grid", "2026-07-01", "--days", "28" }).out);
    // The leading newline pins the date to the start of a row; 2026-07-28 is the 28th day from
    // 2026-07-01, and 2026-07-29 would be a 29th.
    EXPECT_NE(grid.out.find("\n2026-07-28\t"), std::string::npos);
    EXPECT_EQ(grid.out.find("\n2026-07-29\t"), std::string::npos);
}

TEST(CommandLine, OnlyTheToolkitsOptionsOpenTheWindows)
{
    // argv starts with a program name, as main's does; a.data() points into the lambda's own copy
    // of the arguments, which lives until IsCommand returns.
    const auto isCommand = [](std::vector<std::string> arguments) {
        std::vector<char*> argv { const_cast<char*>("korvale-current") };
        for (std::string& a : arguments)
            argv.push_back(a.data());
        return CommandLine::IsCommand(static_cast<int>(argv.size()), argv.data());
    };
    const std::vector<std::vector<std::string>> windows { {}, { "-platform", "offscreen" },
        { "--platform", "offscreen" }, { "--style", "Fusion" }, { "-style=Fusion" }, { "--stylesheet", "my.qss" },
        { "--reverse" }, { "-reverse", "--platformtheme", "gtk3", "--widgetcount" }, { "--qwindowtitle", "Tides" },
        { "--qmljsdebugger=port:1234" } };
    for (const auto& arguments : windows)
        EXPECT_FALSE(isCommand(arguments)) << testing::PrintToString(arguments);
    // A toolkit option with no value or an empty value counts as a command, and so does any list
    // that holds another option, even after toolkit options.
    const std::vector<std::vector<std::string>> commands { { "--chart" }, { "--frob" }, { "chart" }, { "-h" }, { "-V" },
        { "-v" }, { "--style" }, { "--reverse", "--chart" }, { "--platform", "offscreen", "--grid" }, { "--chart=now" },
        { "--style=" } };
    for (const auto& arguments : commands)
        EXPECT_TRUE(isCommand(arguments)) << testing::PrintToString(arguments);
}

} // namespace
