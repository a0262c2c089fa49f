// The "Reading the Charts" guide as the document its window shows, from the
// compiled-in text (data/reading_the_charts.txt), without widgets.
//
// The text's own rules: a line "# Heading" starts a section; an empty line
// starts a new paragraph; a line "- item" stands on its own line as a
// bullet; other lines join the line before them. Every example is written
// "[[shown|claim]]": the reader sees "shown", and the claim says where the
// program's own answer for it comes from, so a test can hold each example to
// it. "{chart numbers end}" stands for the last moment the table gives a
// chart number for.
#pragma once

#include "AboutTexts.h"

#include <string>
#include <string_view>
#include <vector>

namespace GuideText {

// One example of the text: what the reader sees and its claim, "chart
// 2026-12-19T12:30-08:00", "grid 2026-12-19 12P", "file 230105_141503 2" or
// "report".
struct Example {
    std::string shown;
    std::string claim;
};

// Every example of `text`, in order. A "[[" without its "|" and "]]" is an
// example with an empty claim, so a test sees it as wrong.
std::vector<Example> Examples(std::string_view text);

// The document of `text`, with "{chart numbers end}" replaced by
// `chartNumbersEnd` (or "the end of its tide table" when that is empty).
AboutTexts::Document FromText(std::string_view text, const std::string& chartNumbersEnd);

} // namespace GuideText
