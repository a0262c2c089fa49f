// Draws one page of the PDF chart table (800 x 600 points): header band and
// words, row bands with six-hour stripes, caption, separator line, row labels
// and chart numbers.
#pragma once

#include "PageCanvas.h"
#include "PageSheet.h"

#include <string>
#include <vector>

namespace PageRenderer {

inline constexpr double kPageWidth = 800;
inline constexpr double kPageHeight = 600;
inline constexpr const char* kFontFamily = "Menlo";

inline constexpr Rgb kHeaderBand = Rgb::FromHex(0xFFF5C1);
inline constexpr Rgb kHourStripe = Rgb::FromHex(0xEDF3FE);
inline constexpr Rgb kEvenRowBand = Rgb::FromHex(0xFFFFF0);
inline constexpr Rgb kOddRowBand = Rgb::FromHex(0xDCFFDC);
inline constexpr Rgb kCaptionGrey = Rgb::FromHex(0x808080);
inline constexpr Rgb kBlack = Rgb::FromHex(0x000000);
inline constexpr Rgb kDarkGrey = Rgb::FromHex(0x5F5F5F);

// "Date", then the 24 hour headings "1A" ... "12A".
const std::vector<std::string>& HeaderWords();

// Left x of hour column h's heading and of its number; two-character
// headings and one-digit numbers (and "-1") stand 3 points further right.
double HeadingX(int hour, const std::string& word);
double NumberX(int hour, int64_t chart);

// Font size of a row label: 12, or less for a label too long for the date
// column ("14 juill. 2022 Thu" in French), so it ends before the column's
// line instead of running into the first hour's number.
double LabelFontSize(const std::string& label);

void Draw(const PageSheet& sheet, PageCanvas& canvas);

} // namespace PageRenderer
