// Atlas PDFs for tests, drawn with cairo: a book like the current atlas
// (front matter, a contents page and a chart-selection diagram that name
// every chart, then each chart on two labelled pages, then a notes page),
// the same pages as pictures only, and the broken files a user may pick.
#pragma once

#include <string>

namespace AtlasMaker {

inline constexpr int kFrontPages = 8;
inline constexpr int kPagesPerChart = 2;
inline constexpr int kCharts = 43;
inline constexpr int kPageCount = kFrontPages + kPagesPerChart * kCharts + 1; // 95

// The first of the two pages of `chart` (1 for the PDF's first page).
constexpr int FirstPageOf(int chart)
{
    return kFrontPages + kPagesPerChart * (chart - 1) + 1;
}

// The book with a text layer.
void WriteTextAtlas(const std::string& path);
// The same pages, each a picture with no text.
void WriteImageAtlas(const std::string& path);
// The text atlas cut off after its first half.
void WriteTruncated(const std::string& path);
// A few lines of plain text.
void WriteTextFile(const std::string& path);
// The text atlas locked with a user password (qpdf).
void WriteEncrypted(const std::string& path);
// Another book: pages of text that name no chart.
void WriteOtherBook(const std::string& path);

} // namespace AtlasMaker
