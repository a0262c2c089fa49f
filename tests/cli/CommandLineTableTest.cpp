// The command line as a shell runs it, with no display: each row is one
// command line with its exact standard output, standard error and exit
// status. Every run gets a home with an empty Desktop, which must stay empty.
#include "ArgumentForms.h"
#include "PinnedZones.h"
#include "RunProgram.h"
#include "UsageText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The period of the table compiled in, and the last days the date range
// dialog offers for it.
#if KORVALE_OFFICIAL_TIDE_TABLE
const std::string kPeriod = "2021-06-01 07:02 UTC to 2027-05-28 07:29 UTC";
// In either build the latest first day here is 29 days before the latest last day: 2027-04-28 to
// 2027-05-27, or 2035-12-02 to 2035-12-31. Both are compared byte for byte with the program's PDF
// range messages, together with the fixed earliest day 2021-06-05.
const std::string kLatestFirstDay = "2027-04-28";
const std::string kLatestLastDay = "2027-05-27";
#else
// The other build's table runs to 2036, so its cases differ at the end; the chart_past_2027 case
// depends on this longer period.
const std::string kPeriod = "2021-06-01 07:02 UTC to 2036-01-01 08:36 UTC";
const std::string kLatestFirstDay = "2035-12-02";
const std::string kLatestLastDay = "2035-12-31";
#endif
// Most usage errors with exit status 2 end with this suffix. Failures after a request is
// understood, such as a time outside the table, end with a bare newline instead, and so do the
// --set-atlas file checks, even though they exit with 2.
const std::string kSeeHelp = "; see 'korvale-current --help'\n";
// Expected whenever a run would open the windows. It is taken from ArgumentForms, so the test and
// the program share one wording.
const std::string kNoDisplay = ArgumentForms::NoDisplayMessage() + "\n";
// Built from the compiled-in KORVALE_VERSION and kPeriod, so the expected --version text follows
// the table build flag.
const std::string kVersion
    = std::string("Korvale Current ") + KORVALE_VERSION + "\nTide table: Point Atkinson, charts from " + kPeriod + "\n";
// One tab-separated label per hour, 24 in all, after the date column. Every grid row then has a
// date and 24 chart numbers, with -1 for hours the table does not cover, as grid_table_start
// shows.
const std::string kGridHeader
    = "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A\n";

// One row of the table: name becomes the test's name, so it must be unique in its suite and hold
// only letters, digits and underscores. zone is the time zone the run uses, as the messages that
// quote it show.
struct LineCase {
    const char* name;
    const char* zone;
    // Each argument may hold the placeholders FILE or HOME, which Home::Substitute replaces before
    // the run.
    std::vector<std::string> arguments;
    // Compared exactly as given; unlike err, it is not passed through Substitute.
    std::string out;
    std::string err;
    // The expected exit status: 0 for an answer, 1 for a request that parses but cannot be met, 2
    // for most usage errors.
    int status;
};

// Its name in test listings.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

// A home with an empty Desktop, and a plain file to give as a folder.
class Home {
public:
    // Each Home gets its own folder, named from the process id and a counter, so homes in one
    // process never share a folder. For example, the third Home in process 4242 is
    // korvale-cli-4242-2 under the temporary directory.
    Home()
    {
        // Static, so the count survives across every Home made in this process.
        static int count = 0;
        root_ = fs::temp_directory_path() / ("korvale-cli-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        fs::create_directories(root_ / "Desktop");
        // The temporary stream is closed at the end of this statement, so notAFolder already holds
        // its one byte when the constructor returns.
        std::ofstream(root_ / "notAFolder") << "x";
    }
    // Removes the whole tree, including anything a run wrote.
    ~Home()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root_, ignored);
    }
    fs::path Root() const { return root_; }
    // FILE stands for the plain file, HOME for the home folder.
    std::string Substitute(std::string text) const
    {
        // Only an argument that is exactly FILE is replaced, and this check comes first. A longer
        // text containing FILE is left as it is, while HOME is replaced anywhere in it.
        if (text == "FILE")
            return (root_ / "notAFolder").string();
        // Replaces each HOME with the root path. For example, HOME/Desktop becomes the root
        // followed by /Desktop, and HOME alone becomes the root itself.
        for (size_t at = text.find("HOME"); at != std::string::npos; at = text.find("HOME", at + 1))
            text.replace(at, 4, root_.string());
        return text;
    }
    // Lists every path under the root except the entries named notAFolder or Desktop. The
    // recursive iterator still descends into Desktop, so a file written there is listed. A test
    // expecting an empty list therefore proves that nothing new appeared anywhere in the home.
    std::vector<fs::path> Written() const
    {
        std::vector<fs::path> files;
        // A folder the program makes, such as HOME/new, is listed along with its files. Sorting
        // places a folder before what it contains.
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.path().filename() != "notAFolder" && entry.path().filename() != "Desktop")
                files.push_back(entry.path());
        // Sorted, so the result does not depend on the order the directory is read in, and the
        // last entry is the deepest path under a new folder.
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    fs::path root_;
};

// Each LineCase from the two instantiations below becomes one run of the test that follows.
class CommandLineTable : public testing::TestWithParam<LineCase> {};

// Every case gets a fresh Home. Its placeholders are replaced and the program is run once, then
// standard output, standard error, exit status and the files left in the home are all compared.
TEST_P(CommandLineTable, PrintsExactlyThisAndWritesNothing)
{
    const LineCase& c = GetParam();
    Home home;
    std::vector<std::string> arguments;
    for (const std::string& a : c.arguments)
        arguments.push_back(home.Substitute(a));
    // The zone and the home folder are the only settings this table varies; the rest is left to
    // RunProgram's defaults.
    const ProgramResult result = RunProgram(arguments, { c.zone, home.Root().string() });
    EXPECT_EQ(result.out, c.out);
    // Expected errors quote paths as HOME/..., so they are substituted before comparing, in the
    // same way as the arguments.
    EXPECT_EQ(result.err, home.Substitute(c.err));
    EXPECT_EQ(result.status, c.status);
    // Holds for every row, including failed PDF requests. For example,
    // pdf_output_new_but_range_outside must not leave HOME/new behind.
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

// Concatenates text the given number of times; zero or fewer times gives an empty string.
// repeated("\\t", 30) is the 60-character text of 30 escaped tabs.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

std::vector<LineCase> cases()
{
    // Messages quote arguments on one line: control bytes and invalid UTF-8 show as escapes such
    // as \n or \xE9, and valid UTF-8 such as zwölf stays as it is. A quote is cut after 60 shown
    // characters and ends with an ellipsis. For example, --frob- plus 200 x shows as --frob- plus
    // 53 x, which is 7 + 53 = 60 characters. Thirty-one tabs show 30 escapes of two characters
    // each, which is 60, before the cut.
    return {
        { "version", "America/Vancouver", { "--version" }, kVersion, "", 0 },
        { "version_short", "America/Vancouver", { "-V" }, kVersion, "", 0 },
        { "help", "America/Vancouver", { "--help" }, UsageText::Help(), "", 0 },
        { "help_short", "America/Vancouver", { "-h" }, UsageText::Help(), "", 0 },
        { "lower_v_is_no_option", "America/Vancouver", { "-v" }, "", "korvale-current: unknown option '-v'" + kSeeHelp,
            2 },
        // The windows, asked for without a display: one line, not the toolkit's abort.
        { "windows_without_display", "America/Vancouver", {}, "", kNoDisplay, 1 },
        { "toolkit_style_reaches_windows", "America/Vancouver", { "--style", "Fusion" }, "", kNoDisplay, 1 },
        { "toolkit_options_reach_windows", "America/Vancouver",
            { "--reverse", "--stylesheet", "FILE", "-style=Fusion", "--platform", "xcb" }, "", kNoDisplay, 1 },
        { "toolkit_option_among_commands", "America/Vancouver", { "--chart", "now", "--style", "Fusion" }, "",
            "korvale-current: unknown option '--style'" + kSeeHelp, 2 },
        { "chart_first_row", "America/Vancouver", { "--chart", "2021-06-01 07:02Z" }, "30\n", "", 0 },
        { "chart_before_table", "America/Vancouver", { "--chart", "2021-06-01 07:01Z" }, "",
            "korvale-current: 2021-06-01 00:01 -07:00 is outside the tide table, which gives charts from " + kPeriod
                + "\n",
            1 },
        { "chart_with_offset", "America/Vancouver", { "--chart", "2021-06-01T00:32-07:00" }, "31\n", "", 0 },
        { "chart_date_and_time_apart", "America/Vancouver", { "--chart", "2021-06-01", "00:32" }, "31\n", "", 0 },
        { "chart_seconds_within_minute", "America/Vancouver", { "--chart", "2021-06-01 00:31:59" }, "30\n", "", 0 },
        { "chart_spring_gap", "America/Vancouver", { "--chart", "2026-03-08 02:30" }, "",
            "korvale-current: '2026-03-08 02:30' does not exist in America/Vancouver: the clocks go from 02:00 -08:00 "
            "to 03:00 -07:00 on 2026-03-08"
                + kSeeHelp,
            2 },
        { "chart_gap_berlin", "Europe/Berlin", { "--chart", "2026-03-29T02:15" }, "",
            "korvale-current: '2026-03-29T02:15' does not exist in Europe/Berlin: the clocks go from 02:00 +01:00 to "
            "03:00 +02:00 on 2026-03-29"
                + kSeeHelp,
            2 },
        { "chart_gap_havana_midnight", "America/Havana", { "--chart", "2024-03-10 00:30" }, "",
            "korvale-current: '2024-03-10 00:30' does not exist in America/Havana: the clocks go from 00:00 -05:00 to "
            "01:00 -04:00 on 2024-03-10"
                + kSeeHelp,
            2 },
        { "chart_after_spring_gap", "America/Vancouver", { "--chart", "2026-03-08 03:00" }, "42\n", "", 0 },
        { "explain_repeated_takes_earlier", PinnedZones::kVancouver2025b.c_str(), { "--explain", "2026-11-01 01:30" },
            "instant: 2026-11-01 01:30 -07:00\nchart: 27\nslack: 2026-10-31 21:00 -07:00 high water\nnext: 2026-11-01 "
            "03:41 -08:00 low water\nrange: -2.87\ngroup: falling large\nelapsed: 270\nband: 4.5 to 5.5 h\n",
            "", 0 },
        { "explain_repeated_later_by_offset", PinnedZones::kVancouver2025b.c_str(),
            { "--explain", "2026-11-01 01:30-08:00" },
            "instant: 2026-11-01 01:30 -08:00\nchart: 28\nslack: 2026-10-31 21:00 -07:00 high water\nnext: 2026-11-01 "
            "03:41 -08:00 low water\nrange: -2.87\ngroup: falling large\nelapsed: 330\nband: 5.5 to 6.5 h\n",
            "", 0 },
        { "explain_first_row", "UTC", { "--explain", "2021-06-01T07:02Z" },
            "instant: 2021-06-01 07:02 +00:00\nchart: 30\nslack: 2021-06-01 07:02 +00:00 high water\nnext: 2021-06-01 "
            "13:27 +00:00 low water\nrange: -1.54\ngroup: falling medium\nelapsed: 0\nband: under 0.5 h\n",
            "", 0 },
        { "explain_before_table", "UTC", { "--explain", "2021-05-31 23:59" }, "",
            "korvale-current: 2021-05-31 23:59 +00:00 is outside the tide table, which gives charts from " + kPeriod
                + "\n",
            1 },
        { "no_such_date", "America/Vancouver", { "--chart", "2026-02-30T10:00" }, "",
            "korvale-current: no such date: 2026-02-30" + kSeeHelp, 2 },
        { "chart_year_zero", "America/Vancouver", { "--chart", "0000-01-01 00:00" }, "",
            "korvale-current: no such date: 0000-01-01" + kSeeHelp, 2 },
        { "explain_year_zero_utc", "UTC", { "--explain", "0000-12-31T23:59Z" }, "",
            "korvale-current: no such date: 0000-12-31" + kSeeHelp, 2 },
        { "no_hour_24", "America/Vancouver", { "--chart", "2026-07-01 24:00" }, "",
            "korvale-current: no such time of day: 24:00" + kSeeHelp, 2 },
        { "not_a_time", "America/Vancouver", { "--explain", "tomorrow" }, "",
            "korvale-current: 'tomorrow' is not a time: use now, YYYY-MM-DD HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS], "
            "optionally with Z or +HH:MM"
                + kSeeHelp,
            2 },
        { "date_without_time", "America/Vancouver", { "--chart", "2026-07-01" }, "",
            "korvale-current: '2026-07-01' is not a time: use now, YYYY-MM-DD HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS], "
            "optionally with Z or +HH:MM"
                + kSeeHelp,
            2 },
        { "no_such_offset", "America/Vancouver", { "--chart", "2026-07-01T10:00+25:00" }, "",
            "korvale-current: no such offset: +25:00" + kSeeHelp, 2 },
        { "unknown_option", "America/Vancouver", { "--frob" }, "",
            "korvale-current: unknown option '--frob'" + kSeeHelp, 2 },
        { "option_with_equals", "America/Vancouver", { "--chart=2021-06-01 07:02Z" }, "30\n", "", 0 },
        { "options_with_equals", "America/Vancouver", { "--grid=2026-11-01", "--days=1" },
            kGridHeader
                + "2026-11-01\t26\t27\t28\t29\t1\t2\t3\t4\t5\t6\t7\t8\t37\t38\t39\t40\t41\t42\t16\t17\t18\t19\t31\t32\n",
            "", 0 },
        { "unknown_option_with_equals", "America/Vancouver", { "--frob=1" }, "",
            "korvale-current: unknown option '--frob'" + kSeeHelp, 2 },
        { "empty_value_after_equals", "America/Vancouver", { "--grid", "--days=" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not ''" + kSeeHelp, 2 },
        // An argument quoted in a message stays on one line a terminal shows as it is.
        { "echo_control_characters", "America/Vancouver", { "--chart", "now\nextra\x1b[2J" }, "",
            "korvale-current: 'now\\nextra\\x1B[2J' is not a time: use now, YYYY-MM-DD HH:MM[:SS] or "
            "YYYY-MM-DDTHH:MM[:SS], optionally with Z or +HH:MM"
                + kSeeHelp,
            2 },
        { "echo_invalid_utf8", "America/Vancouver", { "caf\xe9\xff" }, "",
            "korvale-current: 'caf\\xE9\\xFF' is not an option" + kSeeHelp, 2 },
        { "echo_valid_utf8", "America/Vancouver", { "--grid", "--days", "zwölf" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not 'zwölf'" + kSeeHelp, 2 },
        { "echo_long_argument", "America/Vancouver", { "--frob-" + std::string(200, 'x') }, "",
            "korvale-current: unknown option '--frob-" + std::string(53, 'x') + "…'" + kSeeHelp, 2 },
        // Escapes count by the characters they show: 30 of 31 tabs fit.
        { "echo_long_escapes", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", std::string(31, '\t') }, "",
            "korvale-current: extra value '" + repeated("\\t", 30) + "…' after --pdf" + kSeeHelp, 2 },
        // A TZ the C library cannot read means UTC; said once, and the answer follows.
        { "zone_unknown", "Nowhere/Atlantis", { "--explain", "2021-06-01 07:02" },
            "instant: 2021-06-01 07:02 +00:00\nchart: 30\nslack: 2021-06-01 07:02 +00:00 high water\nnext: 2021-06-01 "
            "13:27 +00:00 low water\nrange: -1.54\ngroup: falling medium\nelapsed: 0\nband: under 0.5 h\n",
            "korvale-current: TZ 'Nowhere/Atlantis' names no known time zone; using UTC\n", 0 },
        { "zone_posix_rule", "PST8PDT,M3.2.0,M11.1.0", { "--chart", "2021-06-01 00:32" }, "31\n", "", 0 },
        { "zone_unknown_outside_table", ":Mars/Olympus", { "--chart", "2021-06-01 07:01" }, "",
            "korvale-current: TZ ':Mars/Olympus' names no known time zone; using UTC\n"
            "korvale-current: 2021-06-01 07:01 +00:00 is outside the tide table, which gives charts from "
                + kPeriod + "\n",
            1 },
        { "plain_word", "America/Vancouver", { "chart" }, "", "korvale-current: 'chart' is not an option" + kSeeHelp,
            2 },
        { "extra_value", "America/Vancouver", { "--chart", "now", "extra" }, "",
            "korvale-current: extra value 'extra' after --chart" + kSeeHelp, 2 },
        { "two_commands", "America/Vancouver", { "--chart", "--grid" }, "",
            "korvale-current: --grid and --chart cannot be used together" + kSeeHelp, 2 },
        { "help_with_value", "America/Vancouver", { "--help", "me" }, "",
            "korvale-current: extra value 'me' after --help" + kSeeHelp, 2 },
        { "version_with_value", "America/Vancouver", { "--version", "1" }, "",
            "korvale-current: extra value '1' after --version" + kSeeHelp, 2 },
        { "grid_no_days", "America/Vancouver", { "--grid", "--days", "0" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not '0'" + kSeeHelp, 2 },
        { "grid_too_many_days", "America/Vancouver", { "--grid", "--days", "367" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not '367'" + kSeeHelp, 2 },
        { "grid_days_not_a_number", "America/Vancouver", { "--grid", "--days", "ten" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not 'ten'" + kSeeHelp, 2 },
        { "grid_days_missing", "America/Vancouver", { "--grid", "--days" }, "",
            "korvale-current: --days needs a value" + kSeeHelp, 2 },
        { "grid_days_twice", "America/Vancouver", { "--grid", "--days", "2", "--days", "3" }, "",
            "korvale-current: --days given twice" + kSeeHelp, 2 },
        { "grid_bad_from", "America/Vancouver", { "--grid", "2026-13-01" }, "",
            "korvale-current: no such date: 2026-13-01" + kSeeHelp, 2 },
        { "grid_year_zero", "America/Vancouver", { "--grid", "0000-01-01" }, "",
            "korvale-current: no such date: 0000-01-01" + kSeeHelp, 2 },
        { "grid_extra_value", "America/Vancouver", { "--grid", "2026-07-01", "2026-07-02" }, "",
            "korvale-current: extra value '2026-07-02' after --grid" + kSeeHelp, 2 },
        { "grid_spring_change", "America/Vancouver", { "--grid", "2026-03-08", "--days", "2" },
            kGridHeader
                + "2026-03-"
                  "08\t41\t42\t10\t11\t12\t13\t14\t22\t23\t24\t25\t26\t27\t28\t1\t2\t3\t4\t5\t6\t7\t8\t38\t39\n2026-03-"
                  "09\t39\t40\t41\t16\t17\t18\t19\t20\t21\t23\t24\t25\t26\t27\t28\t29\t1\t2\t3\t4\t5\t6\t7\t8\n",
            "", 0 },
        { "grid_autumn_change", "America/Vancouver", { "--grid", "--days", "1", "2026-11-01" },
            kGridHeader
                + "2026-11-01\t26\t27\t28\t29\t1\t2\t3\t4\t5\t6\t7\t8\t37\t38\t39\t40\t41\t42\t16\t17\t18\t19\t31\t32\n",
            "", 0 },
        { "grid_havana_skipped_midnight", "America/Havana", { "--grid", "2024-03-10", "--days", "1" },
            kGridHeader
                + "2024-03-10\t28\t1\t2\t3\t4\t5\t6\t7\t22\t23\t24\t25\t26\t27\t9\t10\t11\t12\t13\t14\t23\t24\t25\t26\n",
            "", 0 },
        { "grid_table_start", "UTC", { "--grid", "2021-05-31", "--days", "2" },
            kGridHeader
                + "2021-05-31\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-"
                  "1\t-1\n2021-06-01\t-1\t-1\t-1\t-1\t-1\t-1\t-"
                  "1\t31\t32\t33\t34\t35\t36\t17\t18\t19\t30\t31\t32\t33\t34\t35\t36\t36\n",
            "", 0 },
        { "grid_before_table", "America/Vancouver", { "--grid", "2021-05-01", "--days", "3" }, "",
            "korvale-current: no day from 2021-05-01 to 2021-05-03 lies in the tide table, which gives charts from "
                + kPeriod + "\n",
            1 },
        { "changes_spring_forward", "PST8PDT,M3.2.0,M11.1.0", { "--changes", "--days", "1", "2025-03-09" },
            "from\tchart\tgroup\tband\n"
            "2025-03-09 00:00 -08:00\t6\trising large\t4.5 to 5.5 h\n"
            "2025-03-09 00:44 -08:00\t7\trising large\t5.5 to 6.5 h\n"
            "2025-03-09 01:44 -08:00\t8\trising large\t6.5 h and more\n"
            "2025-03-09 04:32 -07:00\t37\tfalling small\tunder 0.5 h\n"
            "2025-03-09 05:02 -07:00\t38\tfalling small\t0.5 to 1.5 h\n"
            "2025-03-09 06:02 -07:00\t39\tfalling small\t1.5 to 2.5 h\n"
            "2025-03-09 07:02 -07:00\t40\tfalling small\t2.5 to 3.5 h\n"
            "2025-03-09 08:02 -07:00\t41\tfalling small\t3.5 to 4.5 h\n"
            "2025-03-09 09:02 -07:00\t42\tfalling small\t4.5 to 5.5 h\n"
            "2025-03-09 10:02 -07:00\t43\tfalling small\t5.5 to 6.5 h\n"
            "2025-03-09 10:14 -07:00\t16\trising small\tunder 0.5 h\n"
            "2025-03-09 10:44 -07:00\t17\trising small\t0.5 to 1.5 h\n"
            "2025-03-09 11:44 -07:00\t18\trising small\t1.5 to 2.5 h\n"
            "2025-03-09 12:44 -07:00\t19\trising small\t2.5 to 3.5 h\n"
            "2025-03-09 13:23 -07:00\t22\tfalling large\tunder 0.5 h\n"
            "2025-03-09 13:53 -07:00\t23\tfalling large\t0.5 to 1.5 h\n"
            "2025-03-09 14:53 -07:00\t24\tfalling large\t1.5 to 2.5 h\n"
            "2025-03-09 15:53 -07:00\t25\tfalling large\t2.5 to 3.5 h\n"
            "2025-03-09 16:53 -07:00\t26\tfalling large\t3.5 to 4.5 h\n"
            "2025-03-09 17:53 -07:00\t27\tfalling large\t4.5 to 5.5 h\n"
            "2025-03-09 18:53 -07:00\t28\tfalling large\t5.5 to 6.5 h\n"
            "2025-03-09 19:53 -07:00\t29\tfalling large\t6.5 h and more\n"
            "2025-03-09 21:18 -07:00\t1\trising large\tunder 0.5 h\n"
            "2025-03-09 21:48 -07:00\t2\trising large\t0.5 to 1.5 h\n"
            "2025-03-09 22:48 -07:00\t3\trising large\t1.5 to 2.5 h\n"
            "2025-03-09 23:48 -07:00\t4\trising large\t2.5 to 3.5 h\n",
            "", 0 },
        { "changes_bad_day", "America/Vancouver", { "--changes", "2026-7-1" }, "",
            "korvale-current: DAY '2026-7-1' is not a date: use YYYY-MM-DD" + kSeeHelp, 2 },
        { "changes_too_many_days", "America/Vancouver", { "--changes", "--days", "367" }, "",
            "korvale-current: --days takes a number of days from 1 to 366, not '367'" + kSeeHelp, 2 },
        { "changes_extra_value", "America/Vancouver", { "--changes", "2026-07-01", "2026-07-02" }, "",
            "korvale-current: extra value '2026-07-02' after --changes" + kSeeHelp, 2 },
        { "changes_with_output", "America/Vancouver", { "--changes", "--output", "HOME" }, "",
            "korvale-current: unknown option '--output'" + kSeeHelp, 2 },
        { "set_atlas_without_file", "America/Vancouver", { "--set-atlas" }, "",
            "korvale-current: --set-atlas needs the atlas PDF file" + kSeeHelp, 2 },
        { "set_atlas_not_a_pdf", "America/Vancouver", { "--set-atlas", "FILE" }, "",
            "korvale-current: HOME/notAFolder is not a PDF file\n", 2 },
        { "set_atlas_no_such_file", "America/Vancouver", { "--set-atlas", "HOME/atlas.pdf" }, "",
            "korvale-current: cannot read HOME/atlas.pdf: No such file or directory\n", 2 },
        { "set_atlas_folder", "America/Vancouver", { "--set-atlas", "HOME/Desktop" }, "",
            "korvale-current: HOME/Desktop is a folder, not a PDF file\n", 2 },
        { "set_atlas_two_files", "America/Vancouver", { "--set-atlas", "a.pdf", "b.pdf" }, "",
            "korvale-current: extra value 'b.pdf' after --set-atlas" + kSeeHelp, 2 },
        { "set_atlas_other_option", "America/Vancouver", { "--set-atlas", "FILE", "--days", "3" }, "",
            "korvale-current: --set-atlas takes only FILE and --chart-page N=P, not '--days'" + kSeeHelp, 2 },
        { "chart_page_without_value", "America/Vancouver", { "--set-atlas", "FILE", "--chart-page" }, "",
            "korvale-current: --chart-page needs a value" + kSeeHelp, 2 },
        { "chart_page_no_such_chart", "America/Vancouver", { "--set-atlas", "FILE", "--chart-page", "44=3" }, "",
            "korvale-current: --chart-page takes N=P, a chart N from 1 to 43 and the page P of the atlas that shows "
            "it, not '44=3'"
                + kSeeHelp,
            2 },
        { "chart_page_no_page", "America/Vancouver", { "--set-atlas", "FILE", "--chart-page", "4=0" }, "",
            "korvale-current: --chart-page takes N=P, a chart N from 1 to 43 and the page P of the atlas that shows "
            "it, not '4=0'"
                + kSeeHelp,
            2 },
        { "chart_page_not_a_pair", "America/Vancouver", { "--set-atlas", "FILE", "--chart-page", "4:10" }, "",
            "korvale-current: --chart-page takes N=P, a chart N from 1 to 43 and the page P of the atlas that shows "
            "it, not '4:10'"
                + kSeeHelp,
            2 },
        { "atlas_pages_without_atlas", "America/Vancouver", { "--atlas-pages", "2026-07-01", "15:30" }, "",
            "korvale-current: no atlas has been chosen yet; choose one with --set-atlas FILE\n", 1 },
        { "atlas_pages_bad_when", "America/Vancouver", { "--atlas-pages", "tomorrow" }, "",
            "korvale-current: 'tomorrow' is not a time: use now, YYYY-MM-DD HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS], "
            "optionally with Z or +HH:MM"
                + kSeeHelp,
            2 },
        { "atlas_pages_option", "America/Vancouver", { "--atlas-pages", "--chart" }, "",
            "korvale-current: --atlas-pages takes only WHEN, not '--chart'" + kSeeHelp, 2 },
        { "pdf_from_after_to", "America/Vancouver", { "--pdf", "2026-06-10", "2026-06-01" }, "",
            "korvale-current: FROM 2026-06-10 is after TO 2026-06-01" + kSeeHelp, 2 },
        { "pdf_missing_to", "America/Vancouver", { "--pdf", "2026-06-01" }, "",
            "korvale-current: --pdf needs the first and the last day, FROM and TO" + kSeeHelp, 2 },
        { "pdf_extra_value", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", "2026-06-20" }, "",
            "korvale-current: extra value '2026-06-20' after --pdf" + kSeeHelp, 2 },
        { "pdf_output_is_a_file", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", "--output", "FILE" }, "",
            "korvale-current: --output 'HOME/notAFolder' is not a folder" + kSeeHelp, 2 },
        { "pdf_output_parent_missing", "America/Vancouver",
            { "--pdf", "2026-06-01", "2026-06-10", "--output", "HOME/none/deeper" }, "",
            "korvale-current: --output 'HOME/none/deeper' is not a folder" + kSeeHelp, 2 },
        // A new folder is made only for a sound request.
        { "pdf_output_new_but_range_outside", "America/Vancouver",
            { "--pdf", "2021-06-04", "2021-06-20", "--output=HOME/new/" }, "",
            "korvale-current: the first day 2021-06-04 is outside the days the tide table covers for PDF pages: the "
            "first day can be 2021-06-05 to "
                + kLatestFirstDay + "\n",
            1 },
        { "pdf_output_without_value", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", "--output" }, "",
            "korvale-current: --output needs a value" + kSeeHelp, 2 },
        { "pdf_no_such_date", "America/Vancouver", { "--pdf", "2026-02-30", "2026-03-10" }, "",
            "korvale-current: no such date: 2026-02-30" + kSeeHelp, 2 },
        { "pdf_before_earliest_day", "America/Vancouver", { "--pdf", "2021-06-04", "2021-06-20" }, "",
            "korvale-current: the first day 2021-06-04 is outside the days the tide table covers for PDF pages: the "
            "first day can be 2021-06-05 to "
                + kLatestFirstDay + "\n",
            1 },
    };
}

// Where the table compiled in ends: its last usable minute, the minute after
// it and the last days the date range dialog offers. The charts are those the
// table's text gives (tests/install/ChartFromTideText.cpp reads them).
std::vector<LineCase> tableEndCases()
{
    // A template with one %s that the lambda below fills in. It is never passed to printf, so no
    // other format directive takes effect.
    const std::string pdfFirstTooLate = "korvale-current: the first day %s is outside the days the tide table covers "
                                        "for PDF pages: the first day can be 2021-06-05 to "
        + kLatestFirstDay + "\n";
    // Replaces the first %s with the day. The lambda's deduced return type drops the reference
    // that replace returns, so the caller gets its own string, and the template can be reused.
    const auto firstTooLate = [&](const std::string& day) {
        std::string text = pdfFirstTooLate;
        return text.replace(text.find("%s"), 2, day);
    };
    // The same template for the last day, ending with the latest last day instead of the latest
    // first day.
    const std::string lastTooLate = "korvale-current: the last day %s is outside the days the tide table covers for "
                                    "PDF pages: the last day can be 2021-06-05 to "
        + kLatestLastDay + "\n";
    // Works like firstTooLate, but fills in the last-day message.
    const auto lastDayTooLate = [&](const std::string& day) {
        std::string text = lastTooLate;
        return text.replace(text.find("%s"), 2, day);
    };
#if KORVALE_OFFICIAL_TIDE_TABLE
    // The official table ends at 2027-05-28 07:29 UTC. That minute still gives chart 30, and 07:30
    // is outside. In UTC the grid shows -1 from the eighth hour column of 2027-05-28 on, and the
    // changes list ends with a row of -1 and dashes at 07:30.
    return {
        { "chart_last_usable_minute", "America/Vancouver", { "--chart", "2027-05-28 07:29Z" }, "30\n", "", 0 },
        { "chart_after_table", "America/Vancouver", { "--chart", "2027-05-28T07:30Z" }, "",
            "korvale-current: 2027-05-28 00:30 -07:00 is outside the tide table, which gives charts from " + kPeriod
                + "\n",
            1 },
        { "explain_last_usable_minute", "America/Vancouver", { "--explain", "2027-05-28 00:29" },
            "instant: 2027-05-28 00:29 -07:00\nchart: 30\nslack: 2027-05-28 00:29 -07:00 high water\nnext: 2027-05-28 "
            "07:21 -07:00 low water\nrange: -1.56\ngroup: falling medium\nelapsed: 0\nband: under 0.5 h\n",
            "", 0 },
        { "grid_table_end", "UTC", { "--grid", "2027-05-27", "--days", "2" },
            kGridHeader
                + "2027-05-27\t3\t4\t5\t6\t7\t8\t37\t38\t39\t40\t41\t42\t43\t16\t17\t18\t31\t32\t33\t34\t35\t36\t36\t1\n"
                  "2027-05-28\t2\t3\t4\t5\t6\t7\t8\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\n",
            "", 0 },
        { "changes_table_end", "UTC", { "--changes", "2027-05-28" },
            "from\tchart\tgroup\tband\n"
            "2027-05-28 00:00 +00:00\t1\trising large\tunder 0.5 h\n"
            "2027-05-28 00:10 +00:00\t2\trising large\t0.5 to 1.5 h\n"
            "2027-05-28 01:10 +00:00\t3\trising large\t1.5 to 2.5 h\n"
            "2027-05-28 02:10 +00:00\t4\trising large\t2.5 to 3.5 h\n"
            "2027-05-28 03:10 +00:00\t5\trising large\t3.5 to 4.5 h\n"
            "2027-05-28 04:10 +00:00\t6\trising large\t4.5 to 5.5 h\n"
            "2027-05-28 05:10 +00:00\t7\trising large\t5.5 to 6.5 h\n"
            "2027-05-28 06:10 +00:00\t8\trising large\t6.5 h and more\n"
            "2027-05-28 07:29 +00:00\t30\tfalling medium\tunder 0.5 h\n"
            "2027-05-28 07:30 +00:00\t-1\t-\t-\n",
            "", 0 },
        { "changes_after_table", "UTC", { "--changes", "2027-05-29", "--days", "2" }, "",
            "korvale-current: no day from 2027-05-29 to 2027-05-30 lies in the tide table, which gives charts from "
                + kPeriod + "\n",
            1 },
        { "pdf_first_after_latest", "America/Vancouver", { "--pdf", "2027-04-29", "2027-05-10" }, "",
            firstTooLate("2027-04-29"), 1 },
        { "pdf_last_after_latest", "America/Vancouver", { "--pdf", "2027-04-01", "2027-05-28" }, "",
            lastDayTooLate("2027-05-28"), 1 },
    };
#else
    // The longer table ends at 2036-01-01 08:36 UTC with chart 1. chart_past_2027 checks that an
    // instant after the official table's end still gives a chart in this build.
    return {
        { "chart_last_usable_minute", "America/Vancouver", { "--chart", "2036-01-01 08:36Z" }, "1\n", "", 0 },
        { "chart_after_table", "America/Vancouver", { "--chart", "2036-01-01T08:37Z" }, "",
            "korvale-current: 2036-01-01 00:37 -08:00 is outside the tide table, which gives charts from " + kPeriod
                + "\n",
            1 },
        { "chart_past_2027", "America/Vancouver", { "--chart", "2030-01-01T00:00Z" }, "25\n", "", 0 },
        { "changes_table_end", "UTC", { "--changes", "2036-01-01" },
            "from\tchart\tgroup\tband\n"
            "2036-01-01 00:00 +00:00\t19\trising small\t2.5 to 3.5 h\n"
            "2036-01-01 00:40 +00:00\t20\trising small\t3.5 to 4.5 h\n"
            "2036-01-01 01:28 +00:00\t22\tfalling large\tunder 0.5 h\n"
            "2036-01-01 01:58 +00:00\t23\tfalling large\t0.5 to 1.5 h\n"
            "2036-01-01 02:58 +00:00\t24\tfalling large\t1.5 to 2.5 h\n"
            "2036-01-01 03:58 +00:00\t25\tfalling large\t2.5 to 3.5 h\n"
            "2036-01-01 04:58 +00:00\t26\tfalling large\t3.5 to 4.5 h\n"
            "2036-01-01 05:58 +00:00\t27\tfalling large\t4.5 to 5.5 h\n"
            "2036-01-01 06:58 +00:00\t28\tfalling large\t5.5 to 6.5 h\n"
            "2036-01-01 07:58 +00:00\t29\tfalling large\t6.5 h and more\n"
            "2036-01-01 08:36 +00:00\t1\trising large\tunder 0.5 h\n"
            "2036-01-01 08:37 +00:00\t-1\t-\t-\n",
            "", 0 },
        { "changes_after_table", "UTC", { "--changes", "2036-01-02", "--days", "2" }, "",
            "korvale-current: no day from 2036-01-02 to 2036-01-03 lies in the tide table, which gives charts from "
                + kPeriod + "\n",
            1 },
        { "pdf_first_after_latest", "America/Vancouver", { "--pdf", "2035-12-03", "2035-12-10" }, "",
            firstTooLate("2035-12-03"), 1 },
        { "pdf_last_after_latest", "America/Vancouver", { "--pdf", "2035-12-01", "2036-01-01" }, "",
            lastDayTooLate("2036-01-01"), 1 },
    };
#endif
}

// Both instantiations use the same fixture; the prefixes TableEnd and Lines keep their equally
// named cases apart. The lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(TableEnd, CommandLineTable, testing::ValuesIn(tableEndCases()),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The main table, with rows that do not depend on which table build is compiled in.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTable, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// An answer standard output does not take is a failure, said on one line.
struct LostOutputCase {
    // Becomes the test's name, so it must be unique among these cases.
    const char* name;
    // How standard output is set up for the run. DevFull runs expect "No space left on device",
    // and Closed runs expect "Bad file descriptor".
    Output output;
    // Passed to the program as they are; these cases use no FILE or HOME placeholders.
    std::vector<std::string> arguments;
    std::string err;
};

// Prints only the name, so a test listing shows the name rather than the struct's bytes.
void PrintTo(const LostOutputCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each LostOutputCase becomes one run of ExitsOneWithOneLine.
class LostOutput : public testing::TestWithParam<LostOutputCase> {};

// Runs with standard output made unwritable. Only standard error and the status are checked,
// because whatever was meant for standard output is lost.
TEST_P(LostOutput, ExitsOneWithOneLine)
{
    const LostOutputCase& c = GetParam();
    Home home;
    // Unlike the line table, this passes a locale and the output setup as well as the zone and the
    // home.
    const ProgramResult result
        = RunProgram(c.arguments, { "America/Vancouver", home.Root().string(), "C.UTF-8", c.output });
    // The whole of standard error must be one line, with no second message after it.
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, 1);
    // The home must still be empty after the failed write, the same rule the line table checks.
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

// The text for a run whose standard output reports a full device.
const std::string kFull = "korvale-current: cannot write the answer to standard output: No space left on device\n";
// The text for a run whose standard output was closed.
const std::string kClosed = "korvale-current: cannot write the answer to standard output: Bad file descriptor\n";

// The cases cover short answers (--help, --version, one chart or explanation) and a 366-day grid.
// A failed write must be reported whether the answer is a few lines or many.
INSTANTIATE_TEST_SUITE_P(Lines, LostOutput,
    testing::Values(LostOutputCase { "grid_full", Output::DevFull, { "--grid", "2027-01-04" }, kFull },
        LostOutputCase { "grid_year_full", Output::DevFull, { "--grid", "2027-01-04", "--days", "366" }, kFull },
        LostOutputCase { "chart_full", Output::DevFull, { "--chart", "2026-07-01 15:30" }, kFull },
        LostOutputCase { "help_full", Output::DevFull, { "--help" }, kFull },
        LostOutputCase { "version_closed", Output::Closed, { "--version" }, kClosed },
        LostOutputCase { "explain_closed", Output::Closed, { "--explain", "2026-07-01 15:30" }, kClosed }),
    [](const testing::TestParamInfo<LostOutputCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Formats a time as yymmdd_HHMMSS in UTC, always 13 characters. For example, t = 0 gives
// 700101_000000. The tests below run the program in UTC and predict its page names by putting this
// stamp in front of the page's name.
std::string utcStamp(std::time_t t)
{
    std::tm parts {};
    gmtime_r(&t, &parts);
    // 32 bytes is more than the 13 characters and terminating zero this format produces.
    char text[32];
    std::strftime(text, sizeof text, "%y%m%d_%H%M%S", &parts);
    return text;
}

TEST(CommandLine, HelpGivesEveryForm)
{
    // Run with default settings; only standard output is looked at.
    const std::string help = RunProgram({ "--help" }, {}).out;
    // Each form is searched as an exact substring, so a change in spacing or brackets in the help
    // text fails here.
    for (const char* form : { "korvale-current --chart [WHEN]", "korvale-current --explain [WHEN]",
             "korvale-current --grid [FROM] [--days N]", "korvale-current --changes [DAY] [--days N]",
             "korvale-current --pdf FROM TO [--output DIR]", "korvale-current --set-atlas FILE [--chart-page N=P]...",
             "korvale-current --atlas-pages [WHEN]", "korvale-current --help | --version" })
        EXPECT_NE(help.find(form), std::string::npos) << form;
}

// Every name page 2 could take is already held. The test then checks that page 1 stays saved, the
// failure is reported, the run exits with 1, and nothing else is left in the folder.
TEST(CommandLine, AFailedPageKeepsTheEarlierOnesAndLeavesNoPart)
{
    Home home;
    const fs::path out = home.Root() / "out";
    // Made here so the program writes into an existing folder, and the blocking folders can be put
    // in it before the run.
    fs::create_directories(out);
    // Page 2's name and every free name for it, for every second the run
    // may take, are held by folders.
    const std::time_t now = std::time(nullptr);
    // Covers 31 seconds, from one before the run starts to 29 after it. Each second gets the plain
    // page 2 name and the copies -2 to -99, so 31 × 99 = 3069 folders.
    for (std::time_t t = now - 1; t < now + 30; ++t) {
        fs::create_directory(out / (utcStamp(t) + "pg2TideCurrent.pdf"));
        for (int copy = 2; copy <= 99; ++copy)
            fs::create_directory(out / (utcStamp(t) + "pg2-" + std::to_string(copy) + "TideCurrent.pdf"));
    }

    // 2026-06-01 to 2026-07-10 is long enough to need at least a second page.
    const ProgramResult result = RunProgram(
        { "--pdf", "2026-06-01", "2026-07-10", "--output", out.string() }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 1);
    // Exactly one line, the path of page 1. Asserting this makes the substr below safe, because
    // the output then has at least its newline.
    ASSERT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    // Drops the final newline to get the path.
    const fs::path page1 = result.out.substr(0, result.out.size() - 1);
    EXPECT_TRUE(fs::is_regular_file(page1));
    EXPECT_NE(page1.filename().string().find("pg1TideCurrent.pdf"), std::string::npos);
    // An rfind starting at position 0 checks that the error begins with the program's prefix.
    EXPECT_EQ(result.err.rfind("korvale-current: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("pg2TideCurrent.pdf"), std::string::npos) << result.err;
    // Every entry left is page 1 or one of the blocking folders, so neither a part of page 2 nor a
    // temporary file remains.
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_TRUE(entry.path() == page1 || entry.is_directory()) << entry.path();
}

// The program makes the Desktop when it is missing and puts the page there.
TEST(CommandLine, AMissingDesktopIsMadeInTheHome)
{
    Home home;
    // The Desktop is empty, so a plain remove is enough.
    fs::remove(home.Root() / "Desktop");
    // Ten days give one page, so exactly one file is expected.
    const ProgramResult result = RunProgram({ "--pdf", "2026-06-01", "2026-06-10" }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<fs::path> written = home.Written();
    // Written leaves out the recreated Desktop entry itself, so its one entry is the page.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].parent_path(), home.Root() / "Desktop");
    // The printed path is the saved file's full path, one per line.
    EXPECT_EQ(result.out, written[0].string() + "\n");
}

// The home points at a folder that does not exist. The run must fail without making the home or
// its Desktop.
TEST(CommandLine, ADesktopWhoseHomeIsMissingIsAFileThatCannotBeWritten)
{
    Home home;
    const fs::path gone = home.Root() / "gone";
    // gone is never created, so the run's home and its Desktop are both missing.
    const ProgramResult result = RunProgram({ "--pdf", "2026-06-01", "2026-06-10" }, { "UTC", gone.string() });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // This message has no kSeeHelp suffix and exits with 1: the request itself was sound.
    EXPECT_EQ(result.err,
        "korvale-current: The folder " + (gone / "Desktop").string()
            + " for the PDF pages does not exist: No such file or directory\n");
    // The program must not create the missing home while trying to make the Desktop.
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

// Twenty-nine days give two pages, and both go to the Desktop because there is no --output.
TEST(CommandLine, WritesToTheDesktopByDefault)
{
    Home home;
    const ProgramResult result = RunProgram({ "--pdf", "2026-06-01", "2026-06-29" }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<fs::path> written = home.Written();
    ASSERT_EQ(written.size(), 2u);
    // Output lists the pages one per line, in the same order as the sorted paths.
    EXPECT_EQ(result.out, written[0].string() + "\n" + written[1].string() + "\n");
    for (const fs::path& file : written)
        EXPECT_EQ(file.parent_path(), home.Root() / "Desktop");
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The second iterator is default-constructed, which marks the end of the stream.
    return { std::istreambuf_iterator<char>(in), {} };
}

// The first name for page 1 is taken by another file for every second the run may span. The run
// must save under the next free name, say so, and leave the existing files untouched.
TEST(CommandLine, APdfRunNeverReplacesAFileItDidNotWrite)
{
    Home home;
    const fs::path out = home.Root() / "out";
    fs::create_directories(out);
    // Page 1's name for every second the run may take is a file of someone else's.
    std::vector<fs::path> theirs;
    // Files are made for 31 seconds, from one before the run to 29 after it, so every stamp the
    // run could use is taken.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 1; t < now + 30; ++t) {
        theirs.push_back(out / (utcStamp(t) + "pg1TideCurrent.pdf"));
        std::ofstream(theirs.back()) << "theirs";
    }

    const ProgramResult result = RunProgram(
        { "--pdf", "2026-06-01", "2026-06-10", "--output", out.string() }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Each existing file must still hold its original six bytes.
    for (const fs::path& file : theirs)
        EXPECT_EQ(readFile(file), "theirs") << file;
    // One line: the free name's path, and which name was taken.
    const std::vector<std::string> lines = Split(result.out, '\n');
    ASSERT_EQ(lines.size(), 1u) << result.out;
    // The output line holds the path, a space, then the note about the taken name. The path is cut
    // at its first space, so the output folder's path must contain none.
    const size_t space = lines[0].find(' ');
    ASSERT_NE(space, std::string::npos) << lines[0];
    const fs::path saved = lines[0].substr(0, space);
    const std::string name = saved.filename().string();
    // The sample name only supplies the length: a 13-character stamp, then pg1-2TideCurrent.pdf.
    // The stamp's digits play no part.
    ASSERT_EQ(name.size(), std::string("260101_000000pg1-2TideCurrent.pdf").size()) << name;
    EXPECT_EQ(name.substr(13), "pg1-2TideCurrent.pdf");
    // The note must use the same stamp as the saved file. For example, a stamp 260601_120000 would
    // be reported as "(260601_120000pg1TideCurrent.pdf is taken)".
    EXPECT_EQ(lines[0].substr(space), " (" + name.substr(0, 13) + "pg1TideCurrent.pdf is taken)");
    EXPECT_EQ(saved.parent_path(), out);
    // The saved file must be a new PDF, not a copy of the existing one.
    EXPECT_EQ(readFile(saved).rfind("%PDF-", 0), 0u);
}

// --output: a new folder in an existing one is made; trailing slashes do not
// double the slash in the printed paths.
class OutputFolders : public testing::TestWithParam<std::pair<std::string, std::string>> {};

// The folder named by --output gets the page, and the printed path uses that folder's plain form.
TEST_P(OutputFolders, PagesGoThere)
{
    Home home;
    // given is what --output receives; folder is where the page must end up. Both may hold HOME.
    const auto& [given, folder] = GetParam();
    const ProgramResult result = RunProgram(
        { "--pdf", "2026-06-01", "2026-06-10", "--output", home.Substitute(given) }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // A new folder such as HOME/charts is listed too. Sorting puts it before its contents, so the
    // last entry is the page.
    const std::vector<fs::path> written = home.Written();
    ASSERT_FALSE(written.empty());
    const fs::path page = written.back();
    EXPECT_EQ(page.parent_path(), fs::path(home.Substitute(folder)));
    EXPECT_EQ(result.out, page.string() + "\n");
    // Output must never contain a doubled slash, even when the given folder ends with one or two
    // slashes.
    EXPECT_EQ(result.out.find("//"), std::string::npos) << result.out;
}

// The names default to the index of each pair. The Desktop case also shows that an existing folder
// is used as it is.
INSTANTIATE_TEST_SUITE_P(CommandLine, OutputFolders,
    testing::Values(std::pair<std::string, std::string> { "HOME/charts", "HOME/charts" },
        std::pair<std::string, std::string> { "HOME/charts/", "HOME/charts" },
        std::pair<std::string, std::string> { "HOME/Desktop//", "HOME/Desktop" }));

// The last day moves only when the dialog's two-day rule gives another day:
// not on a weekend the clocks shorten, whatever the zone's change.
struct MoveNoteCase {
    // Becomes the test's name, so it must be unique in this suite.
    const char* name;
    // The time zone the run uses.
    const char* zone;
    // Passed to --pdf as FROM.
    const char* from;
    // Passed to --pdf as TO.
    const char* to;
    // The exact expected standard error; empty means no note about the last day is expected.
    std::string err;
};

void PrintTo(const MoveNoteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each MoveNoteCase becomes one run of NoteOnlyANewDay.
class MoveNotes : public testing::TestWithParam<MoveNoteCase> {};

// A moved last day is only a note: the run still succeeds, and writes exactly one page to the
// Desktop.
TEST_P(MoveNotes, NoteOnlyANewDay)
{
    const MoveNoteCase& c = GetParam();
    Home home;
    // FROM and TO are given with no --output, so the page goes to the Desktop and Written counts
    // it.
    const ProgramResult result = RunProgram({ "--pdf", c.from, c.to }, { c.zone, home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(home.Written().size(), 1u);
}

// The first three cases run from a Saturday to the Monday two days later across a weekend the
// clocks shorten, so no note is expected. A range shorter than two days moves the last day to two
// days after the first. For example, 2026-03-07 to 2026-03-07 becomes 2026-03-07 to 2026-03-09.
INSTANTIATE_TEST_SUITE_P(CommandLine, MoveNotes,
    testing::Values(MoveNoteCase { "vancouver_spring", "America/Vancouver", "2026-03-07", "2026-03-09", "" },
        MoveNoteCase { "havana_spring", "America/Havana", "2026-03-07", "2026-03-09", "" },
        MoveNoteCase { "lord_howe_half_hour", "Australia/Lord_Howe", "2026-10-03", "2026-10-05", "" },
        MoveNoteCase { "one_day_moves", "America/Vancouver", "2026-06-01", "2026-06-02",
            "korvale-current: the last day moves to 2026-06-03, two days after the first, as the date range dialog "
            "keeps it\n" },
        MoveNoteCase { "same_day_moves", "America/Vancouver", "2026-03-07", "2026-03-07",
            "korvale-current: the last day moves to 2026-03-09, two days after the first, as the date range dialog "
            "keeps it\n" }),
    [](const testing::TestParamInfo<MoveNoteCase>& info) { return std::string(info.param.name); });

// A run stopped while a page is being written removes that page's hidden
// temporary file; the signal still ends it, and saved pages stay.
class Interrupted : public testing::TestWithParam<int> {};

// A year of pages is started into an empty folder, and the run is signalled as soon as the first
// temporary file appears. The run must end by that same signal and leave only complete PDF pages,
// with no hidden file.
TEST_P(Interrupted, LeavesNoPartFile)
{
    const int signal = GetParam();
    Home home;
    const fs::path out = home.Root() / "out";
    fs::create_directories(out);
    // The watch is set up before the run starts, so the first file the run creates cannot be
    // missed.
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Only creations in the output folder are reported.
    ASSERT_GE(inotify_add_watch(watch, out.c_str(), IN_CREATE), 0);
    // Both standard output and standard error go to /dev/null. The test only looks at files and
    // the exit status, so nothing has to be read while the run works.
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // A year of pages: the run is still writing when the signal comes.
    const int child = StartProgram({ "--pdf", "2026-01-01", "2026-12-31", "--output", out.string() },
        { "UTC", home.Root().string() }, devNull, devNull);
    // The test's own descriptor is closed once the run has started.
    close(devNull);

    // Waits for the first temporary file to appear, then stops the run.
    bool sawPart = false;
    // Aligned for inotify_event, so the cast below reads whole event headers.
    alignas(inotify_event) char events[4096];
    pollfd ready { watch, POLLIN, 0 };
    // Each wait lasts at most 60 seconds. The loop ends when a name ending in .part has been seen,
    // or when poll times out or fails.
    while (!sawPart && poll(&ready, 1, 60000) > 0) {
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // A nonzero len means a name follows the header; events without a name are skipped.
            if (event->len && std::string(event->name).ends_with(".part"))
                sawPart = true;
            // Each event takes its header plus len bytes of name, so this moves to the next event
            // in the buffer.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    // The signal is sent, and the run reaped, even when no part file was seen. The assertion comes
    // after waitpid, so a failing test does not leave the run going.
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(sawPart);
    // The run must end by the signal itself, not exit normally after cleaning up.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    for (const auto& entry : fs::directory_iterator(out)) {
        // No name may start with a dot, so no hidden temporary file is left.
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        // Every file left must begin with %PDF-, so every page that stayed was saved complete. An
        // empty folder passes this loop.
        EXPECT_EQ(readFile(entry.path()).rfind("%PDF-", 0), 0u) << entry.path();
    }
}

// Each signal's abbreviation, such as INT, TERM or PIPE, becomes the test's name.
INSTANTIATE_TEST_SUITE_P(CommandLine, Interrupted, testing::Values(SIGINT, SIGTERM, SIGPIPE),
    [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
