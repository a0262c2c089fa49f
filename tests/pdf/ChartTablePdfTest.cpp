// The written pages as a PDF reader sees them: poppler-utils read the files.
#include "ChartTablePdf.h"
#include "Date_Time.h"
#include "LocaleDateFormat.h"
#include "PdfFonts.h"
#include "PdfTestSupport.h"
#include "TideCurrent.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using PdfTest::Day;

// The stamp comes through a callback in Options, so every file name written in these tests begins
// with it and can be predicted.
constexpr const char* kStamp = "230105_141503";

// Members are built in declaration order, so the zone is set before the temporary home and the
// table exist and is undone after they are gone.
class ChartTablePdfTest : public testing::Test {
protected:
    // The locale decides the short dates used as document titles, e.g. 1/1/23.
    void SetUp() override { LocaleDateFormat::SetLocale("en_US"); }

    ChartTablePdf::Options options() const
    {
        // Options carry the target folder, the stamp source and the lookup from minutes since 2000
        // to a chart number.
        return { home.Desktop().string(), [] { return std::string(kStamp); },
            [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); } };
    }
    std::vector<std::string> write(const QDateTime& first, const QDateTime& last)
    {
        return ChartTablePdf::WritePages(first, last, options());
    }
    // Page k of the fixed stamp, e.g. 230105_141503pg1TideCurrent.pdf for k = 1.
    fs::path page(int k) const { return home.Desktop() / ChartTablePdf::FileName(kStamp, k); }

    ScopedTimeZone zone { "America/Vancouver" };
    PdfTest::TempHome home;
    PdfTest::PublishedTable table;
};

// The chart the page should show in column hour of the row that starts at dayStart: the row start
// in minutes since 2000 plus 60 minutes per hour.
int64_t chartAt(const QDateTime& dayStart, int hour)
{
    const double seconds = static_cast<double>(dayStart.toSecsSinceEpoch());
    return TideCurrent::NumberChartCanada(Date_Time::rjMinSince2000_FromDT(seconds) + 60 * hour);
}

// Returns the first word whose left edge and baseline both lie within half a point of the given
// position, or null when none does.
const PdfTest::Word* wordAt(const std::vector<PdfTest::Word>& words, double x, double baseline)
{
    for (const auto& word : words)
        if (std::abs(word.xMin - x) <= 0.5 && std::abs(word.baseline - baseline) <= 0.5)
            return &word;
    return nullptr;
}

TEST_F(ChartTablePdfTest, OneFilePerTwentyEightDaysNamedByStampAndPage)
{
    // Sixty days make pages of 28, 28 and 4 rows, each written to its own file.
    const auto saved = write(Day(2023, 1, 1), Day(2023, 3, 1));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(home.DesktopFiles(),
        (std::vector<std::string> {
            "230105_141503pg1TideCurrent.pdf", "230105_141503pg2TideCurrent.pdf", "230105_141503pg3TideCurrent.pdf" }));
    EXPECT_EQ(saved[2], page(3).string());
}

// The window replaces a page of the same name; the command line keeps it and
// takes the next free copy name, and says which name was taken.
TEST_F(ChartTablePdfTest, ATakenNameIsReplacedOrKeptAsAsked)
{
    std::ofstream(page(1)) << "theirs";
    std::ofstream(home.Desktop() / ChartTablePdf::FileName(kStamp, 1, 2)) << "theirs too";
    std::vector<std::pair<std::string, std::string>> told;
    ChartTablePdf::Options keeping = options();
    keeping.keepExistingFiles = true;
    keeping.saved = [&](const std::string& path, const std::string& taken) { told.emplace_back(path, taken); };
    // Page 1's name and its copy 2 are both taken, so page 1 goes to copy 3 and the callback
    // reports the name it displaced. Page 2 is free, so its callback gets an empty taken name.
    const auto kept = ChartTablePdf::WritePages(Day(2023, 1, 1), Day(2023, 2, 1), keeping);
    const fs::path third = home.Desktop() / "230105_141503pg1-3TideCurrent.pdf";
    EXPECT_EQ(kept, (std::vector<std::string> { third.string(), page(2).string() }));
    EXPECT_EQ(told,
        (std::vector<std::pair<std::string, std::string>> {
            { third.string(), "230105_141503pg1TideCurrent.pdf" }, { page(2).string(), "" } }));
    EXPECT_EQ(PdfTest::Info(third)["Pages"], "1");
    std::ifstream theirs(page(1));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "theirs");

    // Default Options replace: pg1 and pg2 are overwritten, so the folder still holds four files,
    // pg1, pg1-2, pg1-3 and pg2.
    write(Day(2023, 1, 1), Day(2023, 1, 29));
    EXPECT_EQ(PdfTest::Info(page(1))["Pages"], "1");
    EXPECT_EQ(home.DesktopFiles().size(), 4u);
}

TEST_F(ChartTablePdfTest, PageSizeAndDocumentInformation)
{
    write(Day(2023, 1, 1), Day(2023, 1, 29));
    // Each title is the first day of its page in the locale's short form; 29 days put day 29 alone
    // on page 2.
    const char* titles[] = { "1/1/23", "1/29/23" };
    for (int k = 1; k <= 2; ++k) {
        auto info = PdfTest::Info(page(k));
        EXPECT_EQ(info["Pages"], "1");
        // The size the reader reports in points for each single-page file.
        EXPECT_EQ(info["Page size"], "800 x 600 pts");
        EXPECT_EQ(info["Title"], titles[k - 1]);
        EXPECT_EQ(info["Subject"], "KorvaleTidalCurrent");
        EXPECT_EQ(info["Author"], "Dravelin");
        EXPECT_EQ(info["Creator"], "Korvale");
        EXPECT_EQ(info.count("Keywords"), 0u);
    }
}

TEST_F(ChartTablePdfTest, AFixedWidthStandInForMenloIsEmbedded)
{
    write(Day(2023, 1, 1), Day(2023, 1, 3));
    const auto fonts = PdfTest::Fonts(page(1));
    // The page uses exactly one font, and it is embedded, not referenced.
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_TRUE(fonts[0].embedded);
    PdfFonts resolver;
    const std::string family = resolver.MatchedFamily("Menlo");
    EXPECT_TRUE(family == "Menlo" || family == "DejaVu Sans Mono") << family;
    std::string compact = family;
    // The family is matched inside the embedded font name with its spaces removed, since the test
    // looks for the family written without them.
    std::erase(compact, ' ');
    EXPECT_NE(fonts[0].name.find(compact), std::string::npos) << fonts[0].name;
}

TEST_F(ChartTablePdfTest, WordsAndNumbersWhereTheReaderFindsThem)
{
    // Over the spring clock change: still one row per calendar day.
    const QDateTime first = Day(2023, 3, 1);
    write(first, Day(2023, 3, 28));
    const auto words = PdfTest::Words(page(1));

    const auto* date = wordAt(words, 40, 35);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text, "Date");
    EXPECT_NEAR(date->fontSize, 10, 0.1);
    const std::vector<std::string> headings { "1A", "2A", "3A", "4A", "5A", "6A", "7A", "8A", "9A", "10A", "11A", "12P",
        "1P", "2P", "3P", "4P", "5P", "6P", "7P", "8P", "9P", "10P", "11P", "12A" };
    for (int h = 1; h <= 24; ++h) {
        const std::string& heading = headings[static_cast<size_t>(h - 1)];
        // Headings step 27 points per hour; a three-character heading starts 3 points further left
        // than a two-character one, e.g. 10A at 270 + 113 = 383.
        const auto* word = wordAt(words, 27 * h + (heading.size() == 2 ? 116 : 113), 35);
        ASSERT_TRUE(word) << heading;
        EXPECT_EQ(word->text, heading);
    }

    const auto* caption = wordAt(words, 20, 14);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text, "Date:");

    for (int r = 0; r < 28; ++r) {
        const QDateTime day = first.date().addDays(r).startOfDay();
        // Rows are 20 points apart, starting at baseline 55.
        const double baseline = 55 + 20 * r;
        const auto* month = wordAt(words, 17, baseline);
        ASSERT_TRUE(month) << "row " << r;
        EXPECT_EQ(month->text, "Mar");
        EXPECT_NEAR(month->fontSize, 12, 0.1);
        for (int h = 1; h <= 24; ++h) {
            const int64_t chart = chartAt(day, h);
            ASSERT_GE(chart, 1);
            // Single-digit charts start 3 points right of two-digit ones, as the headings do.
            const auto* number = wordAt(words, 27 * h + (chart < 10 ? 118 : 115), baseline);
            ASSERT_TRUE(number) << "row " << r << " hour " << h;
            EXPECT_EQ(number->text, std::to_string(chart)) << "row " << r << " hour " << h;
        }
    }
    // The label of the short day names its own date.
    std::string label;
    // Row 11 holds the 23-hour day; every word left of x 137, where the separator line stands at
    // 136.75, belongs to its label.
    for (const auto& word : words)
        if (std::abs(word.baseline - (55 + 20 * 11)) <= 0.5 && word.xMin < 137)
            label += (label.empty() ? "" : " ") + word.text;
    EXPECT_EQ(label, "Mar 12, 2023 Sun");
}

TEST_F(ChartTablePdfTest, ColoursOfTheRenderedPages)
{
    write(Day(2023, 1, 1), Day(2023, 1, 29));
    const PdfTest::Raster full(page(1));
    // The raster has two pixels per point, while At and Darkest take positions in points.
    ASSERT_EQ(full.Width(), 1600);
    ASSERT_EQ(full.Height(), 1200);
    EXPECT_EQ(full.At(16, 22), 0xFFF5C1u) << "header band";
    EXPECT_EQ(full.At(284, 22), 0xEDF3FEu) << "header stripe";
    EXPECT_EQ(full.At(16, 42), 0xFFFFF0u) << "row 0";
    EXPECT_EQ(full.At(16, 62), 0xDCFFDCu) << "row 1";
    EXPECT_EQ(full.At(16, 598), 0xDCFFDCu) << "row 27 down to the bottom edge";
    EXPECT_EQ(full.At(437, 62), 0xEDF3FEu) << "row 1 stripe";
    EXPECT_EQ(full.At(136.75, 590), 0x808080u) << "separator line";
    EXPECT_EQ(full.At(5, 5), 0xFFFFFFu) << "margin";

    // Hour 6 numbers are black, hour 5 numbers dark grey (their darkest pixels).
    EXPECT_EQ(full.Darkest(27 * 6 + 115, 46, 27 * 6 + 132, 55), 0x000000u);
    // Darkest returns the darkest pixel in the box, so antialiased glyph edges don't affect the
    // colour compared.
    EXPECT_EQ(full.Darkest(27 * 5 + 115, 46, 27 * 5 + 132, 55), 0x5F5F5Fu);
    EXPECT_EQ(full.Darkest(17, 46, 120, 55), 0x000000u) << "row label";

    // Page 2 has one row; the header and the separator still run their full length.
    const PdfTest::Raster shortPage(page(2));
    EXPECT_EQ(shortPage.At(16, 42), 0xFFFFF0u) << "the single row";
    EXPECT_EQ(shortPage.At(16, 62), 0xFFFFFFu) << "white below the last row";
    EXPECT_EQ(shortPage.At(598, 300), 0xFFFFFFu);
    EXPECT_EQ(shortPage.At(16, 22), 0xFFF5C1u) << "header band in full";
    EXPECT_EQ(shortPage.At(136.75, 599), 0x808080u) << "line down to the bottom edge";
}

TEST_F(ChartTablePdfTest, ReplacesAFileOfTheSameName)
{
    std::ofstream(page(1)) << "an older page";
    write(Day(2023, 1, 1), Day(2023, 1, 3));
    EXPECT_EQ(PdfTest::Info(page(1))["Title"], "1/1/23");
    EXPECT_EQ(home.DesktopFiles(), std::vector<std::string> { ChartTablePdf::FileName(kStamp, 1) });
}

TEST_F(ChartTablePdfTest, NoFolderRaisesAndWritesNothing)
{
    // With Desktop gone, the error carries the missing-folder code and names the path, and the
    // folder is not created again.
    fs::remove(home.Desktop());
    try {
        write(Day(2023, 1, 1), Day(2023, 1, 3));
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(e.what()).find(home.Desktop().string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(home.Desktop()));
}

// Runs `body` without root's right to write anywhere: in a child process
// as "nobody" when the tests run as root. Returns the body's result.
int runUnprivileged(const std::function<int()>& body)
{
    // Root ignores the permission bits, so only a root run needs a child that drops to an
    // unprivileged user.
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        // Exit code 100 means the ids could not be changed; the body itself returns 0, 1 or 2.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 101 marks a child that ended by a signal instead of exiting.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(ChartTablePdfTest, ReadOnlyDesktopRaisesAndLeavesNoFile)
{
    // Removing every write bit leaves a non-root writer unable to create files in the folder.
    fs::permissions(home.Desktop(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
        fs::perm_options::remove);
    const int result = runUnprivileged([&] {
        try {
            write(Day(2023, 1, 1), Day(2023, 1, 3));
            return 1;
        } catch (const std::system_error& e) {
            return e.code() == std::errc::permission_denied ? 0 : 2;
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(home.DesktopFiles().empty());
}

TEST_F(ChartTablePdfTest, AWriteFailingHalfWayKeepsTheOldFileWhole)
{
    std::ofstream(page(1)) << "an older page";
    // The file system refuses files longer than 2000 bytes from here on.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, passing the size limit makes the write fail with an error instead of
    // killing the test process.
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        write(Day(2023, 1, 1), Day(2023, 1, 3));
    } catch (const std::system_error& e) {
        message = e.what();
    }
    // The limit and the handler are restored before any expectation, so later tests write without
    // the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(message.find("Cannot write " + page(1).string()), std::string::npos) << message;
    std::ifstream in(page(1));
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The old page survives byte for byte, and no partly written file is left beside it.
    EXPECT_EQ(content, "an older page");
    EXPECT_EQ(home.DesktopFiles(), std::vector<std::string> { ChartTablePdf::FileName(kStamp, 1) });
}

TEST_F(ChartTablePdfTest, AFailedPageEndsTheRunAndKeepsTheEarlierPages)
{
    // A folder where page 2 should go cannot be replaced by a file.
    fs::create_directory(page(2));
    // Page 1 is written, page 2 fails on the directory, and the run stops before page 3 is
    // attempted.
    EXPECT_THROW(write(Day(2023, 1, 1), Day(2023, 3, 1)), std::system_error);
    EXPECT_EQ(PdfTest::Info(page(1))["Title"], "1/1/23");
    EXPECT_TRUE(fs::is_directory(page(2)));
    EXPECT_FALSE(fs::exists(page(3)));
    EXPECT_EQ(home.DesktopFiles(),
        (std::vector<std::string> { ChartTablePdf::FileName(kStamp, 1), ChartTablePdf::FileName(kStamp, 2) }));
}

} // namespace
