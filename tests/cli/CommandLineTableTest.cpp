// The command line as a shell runs it, with no display: each row is one
// command line with its exact standard output, standard error and exit
// status. Every run gets a home with an empty Desktop, which must stay empty.
#include "RunProgram.h"
#include "UsageText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kPeriod = "2021-06-01 07:02 UTC to 2027-05-28 07:29 UTC";
const std::string kSeeHelp = "; see 'korvale-current --help'\n";

struct LineCase {
    const char* name;
    const char* zone;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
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
    Home()
    {
        static int count = 0;
        root_ = fs::temp_directory_path() / ("korvale-cli-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        fs::create_directories(root_ / "Desktop");
        std::ofstream(root_ / "notAFolder") << "x";
    }
    ~Home()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path Root() const { return root_; }
    // FILE stands for the plain file, HOME for the home folder.
    std::string Substitute(std::string text) const
    {
        if (text == "FILE")
            return (root_ / "notAFolder").string();
        for (size_t at = text.find("HOME"); at != std::string::npos; at = text.find("HOME", at + 1))
            text.replace(at, 4, root_.string());
        return text;
    }
    std::vector<fs::path> Written() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.path().filename() != "notAFolder" && entry.path().filename() != "Desktop")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    fs::path root_;
};

class CommandLineTable : public testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTable, PrintsExactlyThisAndWritesNothing)
{
    const LineCase& c = GetParam();
    Home home;
    std::vector<std::string> arguments;
    for (const std::string& a : c.arguments)
        arguments.push_back(home.Substitute(a));
    const ProgramResult result = RunProgram(arguments, { c.zone, home.Root().string() });
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, home.Substitute(c.err));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

std::vector<LineCase> cases()
{
    return {
        { "version", "America/Vancouver", { "--version" },
            std::string("Korvale Current ") + KORVALE_VERSION + "\nTide table: Point Atkinson, charts from " + kPeriod
                + "\n",
            "", 0 },
        { "help", "America/Vancouver", { "--help" }, UsageText::Help(), "", 0 },
        { "chart_first_row", "America/Vancouver", { "--chart", "2021-06-01 07:02Z" }, "30\n", "", 0 },
        { "chart_before_table", "America/Vancouver", { "--chart", "2021-06-01 07:01Z" }, "",
            "korvale-current: 2021-06-01 00:01 -07:00 is outside the tide table, which gives charts from " + kPeriod
                + "\n",
            1 },
        { "chart_last_usable_minute", "America/Vancouver", { "--chart", "2027-05-28 07:29Z" }, "30\n", "", 0 },
        { "chart_after_table", "America/Vancouver", { "--chart", "2027-05-28T07:30Z" }, "",
            "korvale-current: 2027-05-28 00:30 -07:00 is outside the tide table, which gives charts from " + kPeriod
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
        { "explain_repeated_takes_earlier", "America/Vancouver", { "--explain", "2026-11-01 01:30" },
            "instant: 2026-11-01 01:30 -07:00\nchart: 27\nslack: 2026-10-31 21:00 -07:00 high water\nnext: 2026-11-01 "
            "03:41 -08:00 low water\nrange: -2.87\ngroup: falling large\nelapsed: 270\nband: 4.5 to 5.5 h\n",
            "", 0 },
        { "explain_repeated_later_by_offset", "America/Vancouver", { "--explain", "2026-11-01 01:30-08:00" },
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
        { "explain_last_usable_minute", "America/Vancouver", { "--explain", "2027-05-28 00:29" },
            "instant: 2027-05-28 00:29 -07:00\nchart: 30\nslack: 2027-05-28 00:29 -07:00 high water\nnext: 2027-05-28 "
            "07:21 -07:00 low water\nrange: -1.56\ngroup: falling medium\nelapsed: 0\nband: under 0.5 h\n",
            "", 0 },
        { "no_such_date", "America/Vancouver", { "--chart", "2026-02-30T10:00" }, "",
            "korvale-current: no such date: 2026-02-30" + kSeeHelp, 2 },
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
        { "option_with_equals", "America/Vancouver", { "--chart=now" }, "",
            "korvale-current: unknown option '--chart=now'" + kSeeHelp, 2 },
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
            "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A"
            "\n2026-03-"
            "08\t41\t42\t10\t11\t12\t13\t14\t22\t23\t24\t25\t26\t27\t28\t1\t2\t3\t4\t5\t6\t7\t8\t38\t39\n2026-03-"
            "09\t39\t40\t41\t16\t17\t18\t19\t20\t21\t23\t24\t25\t26\t27\t28\t29\t1\t2\t3\t4\t5\t6\t7\t8\n",
            "", 0 },
        { "grid_autumn_change", "America/Vancouver", { "--grid", "--days", "1", "2026-11-01" },
            "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A"
            "\n2026-11-01\t26\t27\t28\t29\t1\t2\t3\t4\t5\t6\t7\t8\t37\t38\t39\t40\t41\t42\t16\t17\t18\t19\t31\t32\n",
            "", 0 },
        { "grid_havana_skipped_midnight", "America/Havana", { "--grid", "2024-03-10", "--days", "1" },
            "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A"
            "\n2024-03-10\t28\t1\t2\t3\t4\t5\t6\t7\t22\t23\t24\t25\t26\t27\t9\t10\t11\t12\t13\t14\t23\t24\t25\t26\n",
            "", 0 },
        { "grid_table_start", "UTC", { "--grid", "2021-05-31", "--days", "2" },
            "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A"
            "\n2021-05-31\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-"
            "1\t-1\n2021-06-01\t-1\t-1\t-1\t-1\t-1\t-1\t-"
            "1\t31\t32\t33\t34\t35\t36\t17\t18\t19\t30\t31\t32\t33\t34\t35\t36\t36\n",
            "", 0 },
        { "grid_table_end", "UTC", { "--grid", "2027-05-27", "--days", "2" },
            "date\t1A\t2A\t3A\t4A\t5A\t6A\t7A\t8A\t9A\t10A\t11A\t12P\t1P\t2P\t3P\t4P\t5P\t6P\t7P\t8P\t9P\t10P\t11P\t12A"
            "\n2027-05-"
            "27\t3\t4\t5\t6\t7\t8\t37\t38\t39\t40\t41\t42\t43\t16\t17\t18\t31\t32\t33\t34\t35\t36\t36\t1\n2027-05-"
            "28\t2\t3\t4\t5\t6\t7\t8\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\n",
            "", 0 },
        { "grid_before_table", "America/Vancouver", { "--grid", "2021-05-01", "--days", "3" }, "",
            "korvale-current: no day from 2021-05-01 to 2021-05-03 lies in the tide table, which gives charts from "
                + kPeriod + "\n",
            1 },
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
        { "pdf_output_missing", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", "--output", "HOME/none" },
            "", "korvale-current: --output 'HOME/none' is not a folder" + kSeeHelp, 2 },
        { "pdf_output_without_value", "America/Vancouver", { "--pdf", "2026-06-01", "2026-06-10", "--output" }, "",
            "korvale-current: --output needs a value" + kSeeHelp, 2 },
        { "pdf_no_such_date", "America/Vancouver", { "--pdf", "2026-02-30", "2026-03-10" }, "",
            "korvale-current: no such date: 2026-02-30" + kSeeHelp, 2 },
        { "pdf_before_earliest_day", "America/Vancouver", { "--pdf", "2021-06-04", "2021-06-20" }, "",
            "korvale-current: the first day 2021-06-04 is outside the days the tide table covers for PDF pages: the "
            "first day can be 2021-06-05 to 2027-04-28\n",
            1 },
        { "pdf_first_after_latest", "America/Vancouver", { "--pdf", "2027-04-29", "2027-05-10" }, "",
            "korvale-current: the first day 2027-04-29 is outside the days the tide table covers for PDF pages: the "
            "first day can be 2021-06-05 to 2027-04-28\n",
            1 },
        { "pdf_last_after_latest", "America/Vancouver", { "--pdf", "2027-04-01", "2027-05-28" }, "",
            "korvale-current: the last day 2027-05-28 is outside the days the tide table covers for PDF pages: the "
            "last day can be 2021-06-05 to 2027-05-27\n",
            1 },
    };
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTable, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

std::string utcStamp(std::time_t t)
{
    std::tm parts {};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%y%m%d_%H%M%S", &parts);
    return text;
}

TEST(CommandLine, HelpGivesEveryForm)
{
    const std::string help = RunProgram({ "--help" }, {}).out;
    for (const char* form : { "korvale-current --chart [WHEN]", "korvale-current --explain [WHEN]",
             "korvale-current --grid [FROM] [--days N]", "korvale-current --pdf FROM TO [--output DIR]",
             "korvale-current --set-atlas FILE [--chart-page N=P]...", "korvale-current --atlas-pages [WHEN]",
             "korvale-current --help | --version" })
        EXPECT_NE(help.find(form), std::string::npos) << form;
}

TEST(CommandLine, AFailedPageKeepsTheEarlierOnesAndLeavesNoPart)
{
    Home home;
    const fs::path out = home.Root() / "out";
    fs::create_directories(out);
    // Page 2's name, for every second the run may take, is held by a folder.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 1; t < now + 30; ++t)
        fs::create_directory(out / (utcStamp(t) + "pg2TideCurrent.pdf"));

    const ProgramResult result = RunProgram(
        { "--pdf", "2026-06-01", "2026-07-10", "--output", out.string() }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    const fs::path page1 = result.out.substr(0, result.out.size() - 1);
    EXPECT_TRUE(fs::is_regular_file(page1));
    EXPECT_NE(page1.filename().string().find("pg1TideCurrent.pdf"), std::string::npos);
    EXPECT_EQ(result.err.rfind("korvale-current: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("pg2TideCurrent.pdf"), std::string::npos) << result.err;
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_TRUE(entry.path() == page1 || entry.is_directory()) << entry.path();
}

TEST(CommandLine, NoDesktopIsAFileThatCannotBeWritten)
{
    Home home;
    fs::remove(home.Root() / "Desktop");
    const ProgramResult result = RunProgram({ "--pdf", "2026-06-01", "2026-06-10" }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
        "korvale-current: The folder " + (home.Root() / "Desktop").string()
            + " for the PDF pages does not exist: No such file or directory\n");
    EXPECT_EQ(home.Written(), std::vector<fs::path>());
}

TEST(CommandLine, WritesToTheDesktopByDefault)
{
    Home home;
    const ProgramResult result = RunProgram({ "--pdf", "2026-06-01", "2026-06-29" }, { "UTC", home.Root().string() });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<fs::path> written = home.Written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(result.out, written[0].string() + "\n" + written[1].string() + "\n");
    for (const fs::path& file : written)
        EXPECT_EQ(file.parent_path(), home.Root() / "Desktop");
}

} // namespace
