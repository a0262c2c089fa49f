/*
 * Draws one table page onto a PageCanvas at fixed coordinates. The order is: the header band with
 * its stripes and words, then one band per row, then the caption and the separator line, and last
 * each row's label and 24 numbers, so text lands on top of the filled bands. Colour, pen width and
 * font are canvas state: each call that sets one holds until the next call changes it, and the
 * later calls rely on that. Column positions come from HeadingX and NumberX, and LabelFontSize
 * shrinks a long label so it ends before the line at x 137.
 */
#include "PageRenderer.h"

#include "RtrnBoolean.h"

#include <sstream>

namespace PageRenderer {

namespace {

constexpr double kLeft = 15;
constexpr double kBandWidth = 765;
constexpr double kHeaderTop = 20;
constexpr double kRowHeight = 20;
constexpr double kFirstRowTop = 40;
constexpr double kRowFontSize = 12;
// Row labels start at x 17 and end 2 points before the line at x 137.
constexpr double kLabelRoom = 118;
// Advance of every character of Menlo and its fixed-width stand-ins
// (DejaVu Sans Mono, Liberation Mono), in ems: 1233 / 2048.
constexpr double kFixedAdvance = 0.60205;

size_t characters(const std::string& utf8)
{
    size_t count = 0;
    for (const unsigned char byte : utf8)
        count += (byte & 0xC0) != 0x80; // continuation bytes do not start a character
    return count;
}

std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    // The text is split at every single blank, so two blanks in a row would give an empty word.
    for (std::string word; std::getline(in, word, ' ');)
        words.push_back(word);
    return words;
}

// The stripes behind hour columns 6, 12, 18 and 24 in the band at `top`.
void drawHourStripes(PageCanvas& canvas, double top)
{
    canvas.SetColour(kHourStripe);
    for (int m = 1; m <= 4; ++m)
        canvas.FillRect(162.0 * m + 112, top, kRowHeight, kRowHeight);
}

void drawHeader(PageCanvas& canvas)
{
    canvas.SetColour(kHeaderBand);
    canvas.FillRect(kLeft, kHeaderTop, kBandWidth, kRowHeight);
    drawHourStripes(canvas, kHeaderTop);

    const std::vector<std::string>& words = HeaderWords();
    canvas.SetFont(kFontFamily, 10);
    canvas.SetColour(kBlack);
    // "Date" sits at x 40, with its baseline 15 points below the header top at 20.
    canvas.Text(40, 35, words[0]);
    for (int h = 1; h <= ChartPages::kHours; ++h)
        canvas.Text(HeadingX(h, words[static_cast<size_t>(h)]), 35, words[static_cast<size_t>(h)]);
}

void drawRowBands(PageCanvas& canvas, size_t rows)
{
    for (size_t r = 0; r < rows; ++r) {
        const double top = kFirstRowTop + kRowHeight * static_cast<double>(r);
        // Row 0 gets the even band, so the first row is always the light one.
        canvas.SetColour(RtrnBoolean::rbIsEven(static_cast<int64_t>(r)) ? kEvenRowBand : kOddRowBand);
        canvas.FillRect(kLeft, top, kBandWidth, kRowHeight);
        drawHourStripes(canvas, top);
    }
}

void drawCaptionAndSeparator(PageCanvas& canvas, const std::string& caption)
{
    canvas.SetColour(kCaptionGrey);
    canvas.Text(20, 14, caption);
    // The separator runs from the header top to the page bottom whatever the row count. It is
    // drawn in caption grey because the colour is still set from the caption.
    canvas.Line(137, kHeaderTop, 137, kPageHeight);
}

void drawRow(PageCanvas& canvas, const PageSheet::Row& row, size_t r)
{
    // The baseline sits 15 points below the row's top, at 40 + 20r.
    const double baseline = 55 + kRowHeight * static_cast<double>(r);
    canvas.SetColour(kBlack);
    canvas.SetFont(kFontFamily, LabelFontSize(row.label));
    canvas.Text(17, baseline, row.label);
    canvas.SetFont(kFontFamily, kRowFontSize);
    for (int h = 1; h <= ChartPages::kHours; ++h) {
        const int64_t chart = row.charts[static_cast<size_t>(h - 1)];
        // Hours 6, 12, 18 and 24 are the striped columns, and their numbers are black.
        canvas.SetColour(h % 6 == 0 ? kBlack : kDarkGrey);
        canvas.Text(NumberX(h, chart), baseline, std::to_string(chart));
    }
}

} // namespace

const std::vector<std::string>& HeaderWords()
{
    static const std::vector<std::string> words
        = splitAtBlanks("Date 1A 2A 3A 4A 5A 6A 7A 8A 9A 10A 11A 12P 1P 2P 3P 4P 5P 6P 7P 8P 9P 10P 11P 12A");
    return words;
}

double HeadingX(int hour, const std::string& word)
{
    // "1A" at hour 1 gives 27 + 116 = 143. "10A" at hour 10 gives 270 + 113 = 383.
    return 27.0 * hour + (word.size() == 2 ? 116 : 113);
}

double NumberX(int hour, int64_t chart)
{
    // Chart 7 at hour 2 gives 54 + 118 = 172, and chart 12 gives 54 + 115 = 169. Any negative
    // chart is also below 10 and shifts right.
    return 27.0 * hour + (chart < 10 ? 118 : 115);
}

double LabelFontSize(const std::string& label)
{
    const double width = static_cast<double>(characters(label)) * kFixedAdvance * kRowFontSize;
    // "14 juill. 2022 Thu" has 18 characters: 18 × 0.60205 × 12 ≈ 130.04, which exceeds 118, so
    // the size becomes 12 × 118 / 130.04 ≈ 10.89. "Mar 7, 2022 Mon" is about 108.4 wide and keeps
    // 12.
    return width <= kLabelRoom ? kRowFontSize : kRowFontSize * kLabelRoom / width;
}

void Draw(const PageSheet& sheet, PageCanvas& canvas)
{
    canvas.SetPenWidth(1);
    drawHeader(canvas);

    // The 12-point font is set here, after the 10-point header words. It holds for the caption and
    // the row numbers, and each row resets it after its label.
    canvas.SetFont(kFontFamily, kRowFontSize);
    drawRowBands(canvas, sheet.rows.size());
    drawCaptionAndSeparator(canvas, sheet.caption);
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        drawRow(canvas, sheet.rows[r], r);
}

} // namespace PageRenderer
