// Real atlas PDFs, drawn with cairo, read through poppler and indexed.
#include "AtlasPdf.h"
#include "AtlasFiles.h"
#include "AtlasIndexing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using AtlasIndex::Source;

TEST(AtlasPdf, TheTextAtlasGivesEveryChartItsTwoLabelledPages)
{
    // The shared text atlas must be indexed from its own page text alone.
    const RememberedAtlas atlas = AtlasIndexing::Index(AtlasFiles::Get().Text());
    EXPECT_EQ(atlas.pageCount, AtlasMaker::kPageCount);
    EXPECT_EQ(atlas.path, AtlasFiles::Get().Text());
    const auto charts = atlas.Charts();
    for (int chart = 1; chart <= 43; ++chart) {
        const int first = AtlasMaker::FirstPageOf(chart);
        // Each chart expects its pair of pages: chart 1 gets {9, 10} and chart 43 gets {93, 94}.
        EXPECT_EQ(AtlasIndex::Of(charts, chart).pages, (std::vector<int> { first, first + 1 })) << chart;
        EXPECT_EQ(AtlasIndex::Of(charts, chart).source, Source::Found) << chart;
    }
}

TEST(AtlasPdf, TheImageAtlasHasNoTextAndWorksAfterTwoMarks)
{
    // The image atlas has the same page count but no text, so nothing is found.
    RememberedAtlas atlas = AtlasIndexing::Index(AtlasFiles::Get().Images());
    EXPECT_EQ(atlas.pageCount, AtlasMaker::kPageCount);
    EXPECT_TRUE(atlas.found.empty());
    EXPECT_TRUE(AtlasIndexing::NothingToGoOn(atlas));

    // Marks on two far-apart charts are enough for Charts() to place every other chart, which is
    // then reported as Derived.
    atlas.marks[3] = { AtlasMaker::FirstPageOf(3) };
    atlas.marks[40] = { AtlasMaker::FirstPageOf(40) };
    const auto charts = atlas.Charts();
    EXPECT_EQ(AtlasIndex::MissingCount(charts), 0);
    for (int chart = 1; chart <= 43; ++chart) {
        const int first = AtlasMaker::FirstPageOf(chart);
        EXPECT_EQ(AtlasIndex::Of(charts, chart).pages, (std::vector<int> { first, first + 1 })) << chart;
        EXPECT_EQ(AtlasIndex::Of(charts, chart).source, chart == 3 || chart == 40 ? Source::Marked : Source::Derived);
    }
}

TEST(AtlasPdf, AnotherBookNamesNoChart)
{
    EXPECT_TRUE(AtlasIndexing::NothingToGoOn(AtlasIndexing::Index(AtlasFiles::Get().OtherBook())));
}

TEST(AtlasPdf, RendersAPageAtTheAskedResolution)
{
    const AtlasPdf pdf(AtlasFiles::Get().Text());
    EXPECT_EQ(pdf.PageSize(59), QSizeF(792, 612));
    // 144 dpi is twice 72, so a page of 792 by 612 points becomes 1584 by 1224 pixels.
    const QImage page = pdf.Render(59, 144);
    EXPECT_EQ(page.size(), QSize(1584, 1224));
    // The heading "CHART 26" is black on white; the corner below it is blank.
    int dark = 0;
    // At twice scale, the 28-point heading drawn at (40, 60) covers roughly x from 80 and a
    // baseline near y = 120.
    for (int y = 60; y < 125; ++y)
        for (int x = 80; x < 360; ++x)
            dark += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 500);
    // Pixel (1500, 40) is (750, 20) in points, above and right of anything drawn.
    EXPECT_EQ(qGray(page.pixel(1500, 40)), 255);
    EXPECT_NE(pdf.PageText(59).find("CHART 26"), std::string::npos);
    // Page 96 is one past the last page, 95.
    EXPECT_THROW(pdf.Render(96, 72), AtlasFileError);
}

struct BadFile {
    const char* name;
    // A function rather than a string, so the AtlasFiles lookup happens when the test runs, not
    // when the values are built.
    std::function<std::string()> path;
    std::string says;
};

// gtest prints a parameter through this, showing the case name.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedWithALineThatSaysWhy)
{
    const std::string path = GetParam().path();
    try {
        AtlasIndexing::Index(path);
        ADD_FAILURE() << "indexed " << path;
    } catch (const AtlasFileError& e) {
        // The message is the path followed directly by the reason.
        EXPECT_EQ(e.what(), path + GetParam().says);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFiles,
    testing::Values(BadFile { "text_named_pdf", [] { return AtlasFiles::Get().TextFile(); }, " is not a PDF file" },
        BadFile { "truncated", [] { return AtlasFiles::Get().Truncated(); },
            " is a damaged PDF file (it ends before its last page is complete)" },
        BadFile { "encrypted", [] { return AtlasFiles::Get().Encrypted(); },
            " is locked with a password; save a copy without one and choose that" },
        BadFile { "folder", [] { return AtlasFiles::Get().Folder().string(); }, " is a folder, not a PDF file" }),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(AtlasPdf, AMissingFileCannotBeRead)
{
    try {
        AtlasIndexing::Index(AtlasFiles::Get().Missing());
        ADD_FAILURE();
    } catch (const AtlasFileError& e) {
        // The message ends with the system's text for a missing file.
        EXPECT_EQ(std::string(e.what()), "cannot read " + AtlasFiles::Get().Missing() + ": No such file or directory");
    }
}

} // namespace
