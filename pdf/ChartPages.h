// The PDF table as data: a range of days cut into pages of at most 28 day
// rows, each row holding the CHART # of its 24 hours. No drawing here.
#pragma once

#include "DayRows.h"

#include <QDateTime>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ChartPages {

inline constexpr int64_t kRowsPerPage = 28;
inline constexpr int kHours = DayRows::kHours;

// CHART # at a count of minutes since 2000.
using ChartLookup = std::function<int64_t(int64_t minutes)>;

// How many days, pages and rows a range makes. The day count rounds the
// seconds between the two midnights to whole days, so a 23- or 25-hour day
// at a clock change still counts as one day; both ends are included.
struct RangeLayout {
    int64_t dayCount = 0;
    int64_t pageCount = 0;
    int64_t rowsOnLastPage = 0;

    // Rows on page `page` (1-based): 28 but on the last page.
    int64_t RowsOn(int64_t page) const;
};

RangeLayout LayoutOf(const QDateTime& firstDay, const QDateTime& lastDay);

struct DayRow {
    QDateTime start; // local start of the row's day
    // charts[h - 1]: the chart 60h minutes after `start`, h = 1..24.
    std::array<int64_t, kHours> charts {};
};

struct Page {
    int64_t number = 0; // 1-based
    QDateTime start; // local start of the page's first day
    std::vector<DayRow> rows;
};

// Page `page` (1-based) of the range that starts on `firstDay`.
Page BuildPage(const QDateTime& firstDay, const RangeLayout& layout, int64_t page, const ChartLookup& chartAt);

// Every page of the range.
std::vector<Page> BuildPages(const QDateTime& firstDay, const QDateTime& lastDay, const ChartLookup& chartAt);

} // namespace ChartPages
