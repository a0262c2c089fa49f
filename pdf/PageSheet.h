// One PDF page as the texts and numbers it shows, ready to draw: the caption,
// one label and 24 chart numbers per row. Built from a ChartPages::Page with
// the user's locale date styles.
#pragma once

#include "ChartPages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct PageSheet {
    struct Row {
        std::string label; // "Mar 7, 2022 Mon"
        std::array<int64_t, ChartPages::kHours> charts {};
    };
    std::string caption; // "Date: Mar 7, 2022"
    std::vector<Row> rows;
};

namespace PageSheets {

// The row label: the day in the medium date style, a blank, the weekday ("Thu" style).
std::string RowLabel(const QDateTime& day);

// The caption above the date column: "Date: " and the page start in the medium date style.
std::string Caption(const QDateTime& pageStart);

// The document Title: the page start in the short date style.
std::string Title(const QDateTime& pageStart);

PageSheet SheetOf(const ChartPages::Page& page);

// Weekday number of `day`: 1 for Sunday to 7 for Saturday.
int64_t WeekdayNumber(const QDate& day);

} // namespace PageSheets
