/*
 * Checks PageRenderer::Draw by drawing PageSheets onto a RecordingCanvas and inspecting the
 * recorded fill, line and text calls: where each one lies, its size, colour and font, and the
 * order the calls come in. sheetOf builds sheets whose chart numbers are known in advance, and
 * draw renders them. textCall and fillsAt pick calls out by text and baseline or by top edge, and
 * expectBandWithStripes checks one band together with its four hour stripes. Parametrised suites
 * pin the x of each heading word and of each chart number, so the one-digit and two-digit offsets
 * are tested at both ends of the row.
 */
#include "PageRenderer.h"
#include "ParamName.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using PageRenderer::kBlack;
using PageRenderer::kDarkGrey;
using PageRenderer::kHourStripe;

// Row r holds the charts r*24 + h - 1 wrapped into 1..43, with -1 in hour 3.
PageSheet sheetOf(int rows)
{
    PageSheet sheet;
    sheet.caption = "Date: Mar 7, 2022";
    for (int r = 0; r < rows; ++r) {
        PageSheet::Row row;
        row.label = "Row " + std::to_string(r);
        for (int h = 1; h <= 24; ++h)
            row.charts[static_cast<size_t>(h - 1)] = h == 3 ? -1 : (r * 24 + h - 1) % 43 + 1;
        sheet.rows.push_back(row);
    }
    return sheet;
}

RecordingCanvas draw(const PageSheet& sheet)
{
    RecordingCanvas canvas;
    PageRenderer::Draw(sheet, canvas);
    return canvas;
}

// Returns the first Text call whose text and baseline match exactly, or nullptr. Comparing doubles
// exactly works because the expected positions are whole points.
const DrawCall* textCall(const RecordingCanvas& canvas, const std::string& text, double y)
{
    for (const DrawCall& call : canvas.calls)
        if (call.kind == DrawCall::Text && call.text == text && call.y == y)
            return &call;
    return nullptr;
}

// Fill calls keep the order they were drawn in, and expectBandWithStripes relies on that order:
// the band comes first, then its stripes from left to right.
std::vector<DrawCall> fillsAt(const RecordingCanvas& canvas, double top)
{
    std::vector<DrawCall> fills;
    for (const DrawCall& call : canvas.Of(DrawCall::Fill))
        if (call.y == top)
            fills.push_back(call);
    return fills;
}

// A band of 765 x 20 at x 15, then the four 20 x 20 stripes at 274, 436, 598, 760.
void expectBandWithStripes(const RecordingCanvas& canvas, double top, Rgb band)
{
    const auto fills = fillsAt(canvas, top);
    // Asserting here stops the helper before it indexes a short vector. Exactly five fills means
    // nothing else is drawn with this top edge.
    ASSERT_EQ(fills.size(), 5u) << "band at y " << top;
    EXPECT_EQ(fills[0].x, 15);
    EXPECT_EQ(fills[0].width, 765);
    EXPECT_EQ(fills[0].height, 20);
    EXPECT_EQ(fills[0].colour, band);
    const double stripeX[] = { 274, 436, 598, 760 };
    for (size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(fills[m + 1].x, stripeX[m]);
        EXPECT_EQ(fills[m + 1].width, 20);
        EXPECT_EQ(fills[m + 1].height, 20);
        EXPECT_EQ(fills[m + 1].colour, kHourStripe);
    }
}

TEST(PageRenderer, HeaderBandStripesAndWords)
{
    const RecordingCanvas canvas = draw(sheetOf(1));
    // The header band sits at top 20, just under the caption, and has its own colour, unlike the
    // row bands below it.
    expectBandWithStripes(canvas, 20, Rgb::FromHex(0xFFF5C1));

    const DrawCall* date = textCall(canvas, "Date", 35);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->x, 40);
    const auto& words = PageRenderer::HeaderWords();
    // Only indices 1..24 are matched to hours below; the "Date" word is looked up by its text.
    ASSERT_EQ(words.size(), 25u);
    for (int h = 1; h <= 24; ++h) {
        const DrawCall* word = textCall(canvas, words[static_cast<size_t>(h)], 35);
        ASSERT_TRUE(word) << words[static_cast<size_t>(h)];
        // Two-character words stand three points further right than three-character ones: hour 1
        // "1A" is at 27 + 116 = 143, and hour 10 "10A" is at 270 + 113 = 383.
        EXPECT_EQ(word->x, 27 * h + (word->text.size() == 2 ? 116 : 113)) << word->text;
    }
    // Every text on baseline 35 belongs to the header, since row labels and numbers start at
    // baseline 55.
    for (const DrawCall& call : canvas.Of(DrawCall::Text)) {
        if (call.y != 35)
            continue;
        EXPECT_EQ(call.colour, kBlack) << call.text;
        EXPECT_EQ(call.fontSize, 10) << call.text;
        EXPECT_EQ(call.family, "Menlo");
        EXPECT_EQ(call.penWidth, 1);
    }
}

struct HeadingCase {
    int hour;
    const char* word;
    double x;
};

void PrintTo(const HeadingCase& c, std::ostream* out)
{
    *out << "hour " << c.hour << " \"" << c.word << "\"";
}

class HeadingPosition : public testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingPosition, TwoCharacterWordsStandThreePointsRight)
{
    const auto& c = GetParam();
    EXPECT_EQ(PageRenderer::HeaderWords()[static_cast<size_t>(c.hour)], c.word);
    // Gives the same rule without drawing anything: hour 24 "12A" is at 27 * 24 + 113 = 761.
    EXPECT_EQ(PageRenderer::HeadingX(c.hour, c.word), c.x);
}

INSTANTIATE_TEST_SUITE_P(Words, HeadingPosition,
    testing::Values(HeadingCase { 1, "1A", 143 }, HeadingCase { 9, "9A", 359 }, HeadingCase { 10, "10A", 383 },
        HeadingCase { 11, "11A", 410 }, HeadingCase { 12, "12P", 437 }, HeadingCase { 13, "1P", 467 },
        HeadingCase { 21, "9P", 683 }, HeadingCase { 22, "10P", 707 }, HeadingCase { 24, "12A", 761 }),
    [](const auto& info) { return "Hour" + std::to_string(info.param.hour) + "_" + info.param.word; });

struct NumberCase {
    int hour;
    int64_t chart;
    double x;
    Rgb colour;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << "hour " << c.hour << ", chart " << c.chart;
}

class NumberPosition : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberPosition, OneDigitAndMinusOneStandThreePointsRight)
{
    const auto& c = GetParam();
    PageSheet sheet = sheetOf(2);
    // Overwrites one cell of the second row, so the first row keeps the numbers sheetOf gave it.
    sheet.rows[1].charts[static_cast<size_t>(c.hour - 1)] = c.chart;
    const RecordingCanvas canvas = draw(sheet);
    // Row 1's numbers stand on the baseline 75.
    std::vector<DrawCall> row;
    for (const DrawCall& call : canvas.Of(DrawCall::Text))
        if (call.y == 75 && call.x > 137)
            row.push_back(call);
    // Indexing by hour - 1 assumes the renderer draws the 24 numbers from left to right in hour
    // order.
    ASSERT_EQ(row.size(), 24u);
    const DrawCall& cell = row[static_cast<size_t>(c.hour - 1)];
    EXPECT_EQ(cell.text, std::to_string(c.chart));
    EXPECT_EQ(cell.x, c.x);
    EXPECT_EQ(cell.colour, c.colour);
    EXPECT_EQ(cell.fontSize, 12);
}

INSTANTIATE_TEST_SUITE_P(Charts, NumberPosition,
    testing::Values(NumberCase { 1, 1, 145, kDarkGrey }, NumberCase { 1, 9, 145, kDarkGrey },
        NumberCase { 1, -1, 145, kDarkGrey }, NumberCase { 1, 10, 142, kDarkGrey },
        NumberCase { 5, 43, 250, kDarkGrey }, NumberCase { 6, 7, 280, kBlack }, NumberCase { 6, 21, 277, kBlack },
        NumberCase { 12, -1, 442, kBlack }, NumberCase { 18, 30, 601, kBlack }, NumberCase { 23, 2, 739, kDarkGrey },
        NumberCase { 24, 43, 763, kBlack }, NumberCase { 24, 5, 766, kBlack }),
    [](const auto& info) {
        // SignedName keeps the names for -1 and 1 apart: "Hour1_ChartMinus1" and "Hour1_Chart1".
        return "Hour" + std::to_string(info.param.hour) + "_Chart" + SignedName(info.param.chart);
    });

TEST(PageRenderer, RowBandsAlternateAndStopAfterTheLastRow)
{
    const RecordingCanvas canvas = draw(sheetOf(5));
    for (int r = 0; r < 5; ++r)
        expectBandWithStripes(canvas, 40 + 20 * r, r % 2 == 0 ? Rgb::FromHex(0xFFFFF0) : Rgb::FromHex(0xDCFFDC));
    // Five rows end at 120 + 20 = 140, so nothing is filled there.
    EXPECT_TRUE(fillsAt(canvas, 140).empty());
    // Six bands (the header and five rows), each of one band fill and four stripes.
    EXPECT_EQ(canvas.Of(DrawCall::Fill).size(), 6u * 5u);
}

TEST(PageRenderer, AFullPageEndsAtTheBottomEdge)
{
    const RecordingCanvas canvas = draw(sheetOf(28));
    // Row 27 of 28 has its top at 40 + 20 * 27 = 580. Being odd, it takes the second colour and
    // ends exactly at 600.
    const auto lastBand = fillsAt(canvas, 580);
    ASSERT_EQ(lastBand.size(), 5u);
    EXPECT_EQ(lastBand[0].y + lastBand[0].height, 600);
    EXPECT_EQ(lastBand[0].colour, Rgb::FromHex(0xDCFFDC));
}

TEST(PageRenderer, CaptionAndSeparatorInGreyOverTheBands)
{
    // One row and a full page both give a separator down to 600, so its length does not follow the
    // row count.
    for (int rows : { 1, 28 }) {
        const RecordingCanvas canvas = draw(sheetOf(rows));
        const DrawCall* caption = textCall(canvas, "Date: Mar 7, 2022", 14);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->x, 20);
        EXPECT_EQ(caption->colour, Rgb::FromHex(0x808080));
        EXPECT_EQ(caption->fontSize, 12);

        const auto lines = canvas.Of(DrawCall::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, 137);
        EXPECT_EQ(lines[0].y, 20);
        // A Line call records x2 and y2 in width and height, so this is a vertical line at x 137
        // from y 20 down to 600.
        EXPECT_EQ(lines[0].width, 137); // x2
        EXPECT_EQ(lines[0].height, 600); // y2: always to the bottom edge
        EXPECT_EQ(lines[0].colour, Rgb::FromHex(0x808080));
        EXPECT_EQ(lines[0].penWidth, 1);

        // Drawn after every band, so no band covers it.
        const auto lineAt = std::find_if(
            canvas.calls.begin(), canvas.calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Line; });
        // Checks that no fill comes after the first line in drawing order.
        EXPECT_TRUE(
            std::none_of(lineAt, canvas.calls.end(), [](const DrawCall& c) { return c.kind == DrawCall::Fill; }));
    }
}

TEST(PageRenderer, RowLabelsInBlackAtTheLeft)
{
    const RecordingCanvas canvas = draw(sheetOf(3));
    for (int r = 0; r < 3; ++r) {
        // Each label stands on baseline 55 + 20r, fifteen points below its band's top.
        const DrawCall* label = textCall(canvas, "Row " + std::to_string(r), 55 + 20 * r);
        ASSERT_TRUE(label) << r;
        EXPECT_EQ(label->x, 17);
        EXPECT_EQ(label->colour, kBlack);
        EXPECT_EQ(label->fontSize, 12);
    }
    // One label and 24 numbers per row, the header's 25 words and the caption.
    EXPECT_EQ(canvas.Of(DrawCall::Text).size(), 3u * 25u + 25u + 1u);
}

} // namespace
