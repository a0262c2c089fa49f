// --set-atlas and --atlas-pages as a shell runs them, on atlases drawn with
// cairo: the lines per chart, the remembered index, its pages against
// --chart for the same instant, and the files that must change nothing.
#include "AtlasFiles.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file)
{
    // The stream is opened in binary so the comparison is byte for byte; a file that cannot be
    // opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

class AtlasCommand : public testing::Test {
protected:
    AtlasCommand()
    {
        // The process id keeps concurrent test processes apart, and the static counter gives each
        // fixture in one process a fresh home.
        static int count = 0;
        home_ = fs::temp_directory_path()
            / ("korvale-atlas-cli-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        fs::create_directories(home_);
        atlas_ = (home_ / "atlas.pdf").string();
        // Working on a copy lets tests append to or delete the atlas without touching the shared
        // fixture file.
        fs::copy_file(AtlasFiles::Get().Text(), atlas_);
    }
    ~AtlasCommand() override
    {
        // Cleanup errors are swallowed through the error_code so the destructor never throws.
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }

    ProgramResult run(const std::vector<std::string>& arguments)
    {
        // The program runs with the Vancouver zone and this fixture's home, so the settings it
        // writes land under home_.
        return RunProgram(arguments, { "America/Vancouver", home_.string() });
    }
    fs::path settings() const { return home_ / ".config/korvale-current/atlas.json"; }

    // "chart 1: pages 9,10 (found)" ... for every chart, with `source` for all.
    static std::string everyChart(const std::function<std::string(int)>& source)
    {
        std::string lines;
        for (int chart = 1; chart <= 43; ++chart) {
            const int first = AtlasMaker::FirstPageOf(chart);
            lines += "chart " + std::to_string(chart) + ": pages " + std::to_string(first) + ","
                + std::to_string(first + 1) + " (" + source(chart) + ")\n";
        }
        return lines;
    }

    fs::path home_;
    std::string atlas_;
};

TEST_F(AtlasCommand, TheTextAtlasFindsEveryChartAndAtlasPagesAgreesWithChart)
{
    // --set-atlas prints one line per chart, and on success it leaves the index in the settings
    // file.
    const ProgramResult set = run({ "--set-atlas", atlas_ });
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(set.out, everyChart([](int) { return "found"; }));
    EXPECT_TRUE(fs::is_regular_file(settings()));

    // The instants are written as local time, UTC with Z, and with an explicit offset; the offset
    // form picks one of the two 01:30s on the fall-back day.
    for (const char* when : { "2026-07-01 15:30", "2021-06-01T07:02Z", "2027-05-28 00:29", "2026-11-01 01:30-08:00" }) {
        const ProgramResult chart = run({ "--chart", when });
        ASSERT_EQ(chart.status, 0) << chart.err;
        const int number = std::stoi(chart.out);
        const int first = AtlasMaker::FirstPageOf(number);
        const ProgramResult pages = run({ "--atlas-pages", when });
        EXPECT_EQ(pages.status, 0) << pages.err;
        // --atlas-pages must print the two pages of the chart --chart names for the same instant.
        EXPECT_EQ(pages.out, std::to_string(first) + "," + std::to_string(first + 1) + "\n") << when;
        EXPECT_EQ(pages.err, "");
    }
    // Before the first row, outside every table the program may carry.
    const ProgramResult outside = run({ "--atlas-pages", "2021-06-01T07:01Z" });
    // One minute earlier than an accepted instant is outside the table: exit status 1, nothing on
    // stdout, and a message on stderr.
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.out, "");
    EXPECT_NE(outside.err.find("is outside the tide table"), std::string::npos) << outside.err;
}

TEST_F(AtlasCommand, AtlasPagesWithoutWhenMeansNow)
{
    ASSERT_EQ(run({ "--set-atlas", atlas_ }).status, 0);
    const ProgramResult pages = run({ "--atlas-pages" });
    const ProgramResult chart = run({ "--chart" });
    // When --chart fails for now, the table has ended, and --atlas-pages must fail too instead of
    // printing pages.
    if (chart.status != 0) {
        // Past the table's end: both say so.
        EXPECT_EQ(pages.status, 1);
        return;
    }
    const int first = AtlasMaker::FirstPageOf(std::stoi(chart.out));
    EXPECT_EQ(pages.out, std::to_string(first) + "," + std::to_string(first + 1) + "\n");
}

TEST_F(AtlasCommand, TheImageAtlasWorksAfterTwoMarks)
{
    // An atlas whose chart pages are pictures names no chart in its text, so two marked charts are
    // given and the rest are derived from them.
    const ProgramResult set
        = run({ "--set-atlas", AtlasFiles::Get().Images(), "--chart-page", "2=11", "--chart-page", "42=91" });
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, everyChart([](int chart) { return chart == 2 || chart == 42 ? "marked" : "derived"; }));
    const ProgramResult pages = run({ "--atlas-pages", "2026-07-01 15:30" });
    const int first = AtlasMaker::FirstPageOf(std::stoi(run({ "--chart", "2026-07-01 15:30" }).out));
    EXPECT_EQ(pages.out, std::to_string(first) + "," + std::to_string(first + 1) + "\n");
}

TEST_F(AtlasCommand, MissingChartsKeepTheIndexAndExitOne)
{
    // Chart 1 is found on pages 9 and 10 of a copy whose chart pages are pictures: one mark derives nothing.
    const ProgramResult set = run({ "--set-atlas", AtlasFiles::Get().Images(), "--chart-page", "5=17" });
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(set.err, "korvale-current: 42 charts are missing; give their pages with --chart-page N=P\n");
    // With one mark, chart 5 shows only its marked page, 17, and not a pair.
    EXPECT_NE(set.out.find("chart 5: pages 17 (marked)\nchart 6: missing\n"), std::string::npos) << set.out;
    EXPECT_TRUE(fs::is_regular_file(settings()));

    // A second run on the same file keeps the first mark and adds its own.
    const ProgramResult again = run({ "--set-atlas", AtlasFiles::Get().Images(), "--chart-page", "6=19" });
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find(
                  "chart 5: pages 17,18 (marked)\nchart 6: pages 19,20 (marked)\nchart 7: pages 21,22 (derived)\n"),
        std::string::npos)
        << again.out;
}

TEST_F(AtlasCommand, AMissingChartIsNamedByAtlasPages)
{
    ASSERT_EQ(run({ "--set-atlas", AtlasFiles::Get().Images(), "--chart-page", "5=17" }).status, 1);
    const std::string when = "2026-07-01 15:30";
    const std::string chart = run({ "--chart", when }).out;
    // This guards the test's premise: the chart for this instant must be one of those still
    // missing.
    ASSERT_NE(chart, "5\n");
    const ProgramResult pages = run({ "--atlas-pages", when });
    EXPECT_EQ(pages.status, 1);
    // Drops the newline that ends --chart's output.
    const std::string n = chart.substr(0, chart.size() - 1);
    EXPECT_EQ(pages.err,
        "korvale-current: chart " + n + " is missing from the index of " + AtlasFiles::Get().Images()
            + "; give its page with --set-atlas FILE --chart-page " + n + "=P\n");
}

struct Refused {
    const char* name;
    // The arguments are built by a function so AtlasFiles::Get() is called while the test runs,
    // not when the suite's values are created.
    std::function<std::vector<std::string>()> arguments;
    // Exit status 2 goes with an unreadable or invalid input, 1 with a file that reads but names
    // no chart.
    std::string err; // with PATH for the file given
    int status;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.name;
}

class AtlasRefused : public AtlasCommand, public testing::WithParamInterface<Refused> {};

TEST_P(AtlasRefused, KeepThePreviousAtlasByteForByte)
{
    // A working index with mark 26=59 is saved first, so the test can show a refused run leaves it
    // alone.
    ASSERT_EQ(run({ "--set-atlas", atlas_, "--chart-page", "26=59" }).status, 0);
    const std::string before = readAll(settings());
    const std::vector<std::string> arguments = GetParam().arguments();
    const ProgramResult result = run(arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, "");
    std::string err = GetParam().err;
    if (const auto at = err.find("PATH"); at != std::string::npos)
        err.replace(at, 4, arguments[1]);
    EXPECT_EQ(result.err, err);
    EXPECT_EQ(readAll(settings()), before);
    std::vector<fs::path> files;
    // Only atlas.json may be in the settings directory, so a refused run must not leave a
    // half-written or temporary file beside it.
    for (const auto& entry : fs::directory_iterator(settings().parent_path()))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path> { "atlas.json" });
}

INSTANTIATE_TEST_SUITE_P(Files, AtlasRefused,
    testing::Values(Refused { "truncated",
                        [] {
                            return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().Truncated() };
                        },
                        "korvale-current: PATH is a damaged PDF file (it ends before its last page is complete)\n", 2 },
        Refused { "encrypted",
            [] {
                return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().Encrypted() };
            },
            "korvale-current: PATH is locked with a password; save a copy without one and choose that\n", 2 },
        Refused { "text_named_pdf",
            [] {
                return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().TextFile() };
            },
            "korvale-current: PATH is not a PDF file\n", 2 },
        Refused { "other_book",
            [] {
                return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().OtherBook() };
            },
            "korvale-current: no page of PATH names a chart: it is not the current atlas, or a scanned copy without "
            "text; for a scanned copy give the pages of two charts with --chart-page N=P\n",
            1 },
        Refused { "scanned_without_marks",
            [] {
                return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().Images() };
            },
            "korvale-current: no page of PATH names a chart: it is not the current atlas, or a scanned copy without "
            "text; for a scanned copy give the pages of two charts with --chart-page N=P\n",
            1 },
        Refused { "mark_beyond_the_last_page",
            [] {
                // The text atlas has 95 pages, so a mark on page 96 is refused as a usage error.
                return std::vector<std::string> { "--set-atlas", AtlasFiles::Get().Text(), "--chart-page", "3=96" };
            },
            "korvale-current: --chart-page 3=96: the atlas has 95 pages; see 'korvale-current --help'\n", 2 }),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(AtlasCommand, AChangedOrRemovedAtlasDropsItsIndex)
{
    ASSERT_EQ(run({ "--set-atlas", atlas_ }).status, 0);
    // Appending bytes changes the file after it was indexed, without changing its name or its
    // pages.
    std::ofstream(atlas_, std::ios::app) << "%% edited by another program\n";
    const ProgramResult changed = run({ "--atlas-pages", "2026-07-01 15:30" });
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.out, "");
    EXPECT_EQ(changed.err,
        "korvale-current: the atlas " + atlas_
            + " has changed since it was indexed; its chart index was dropped, choose the atlas again\n");
    // The index is dropped from the settings: none of its "found" entries remain.
    EXPECT_EQ(readAll(settings()).find("\"found\""), std::string::npos);

    ASSERT_EQ(run({ "--set-atlas", atlas_ }).status, 0);
    // After the index is rebuilt, removing the file yields the "is gone" message instead of the
    // "has changed" one.
    fs::remove(atlas_);
    const ProgramResult gone = run({ "--atlas-pages", "2026-07-01 15:30" });
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.err,
        "korvale-current: the atlas " + atlas_ + " is gone; its chart index was dropped, choose the atlas again\n");
}

} // namespace
