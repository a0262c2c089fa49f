/*
 * Splits a run of days into pages of kRowsPerPage rows, one row per day. Each row's charts come
 * from chartAt at the minutes DayRows gives for that day. LayoutOf counts the days and pages,
 * BuildPage fills one page from that layout, and BuildPages builds every page in order.
 */
#include "ChartPages.h"

#include "DayRows.h"

#include <cmath>

namespace ChartPages {

int64_t RangeLayout::RowsOn(int64_t page) const
{
    // Pages outside 1 to pageCount have no rows.
    if (page < 1 || page > pageCount)
        return 0;
    return page < pageCount ? kRowsPerPage : rowsOnLastPage;
}

RangeLayout LayoutOf(const QDateTime& firstDay, const QDateTime& lastDay)
{
    RangeLayout layout;
    // Rounding the gap in days lets 23- and 25-hour days count as one: a gap of 25 hours gives
    // 1.04, which rounds to 1, so 2 days.
    const double days = static_cast<double>(firstDay.secsTo(lastDay)) / 86400.0;
    layout.dayCount = 1 + std::llround(days);
    // A last day before the first gives a count below 1 and no pages.
    if (layout.dayCount < 1)
        return { layout.dayCount, 0, 0 };
    layout.pageCount = layout.dayCount / kRowsPerPage + (layout.dayCount % kRowsPerPage != 0 ? 1 : 0);
    const int64_t remainder = layout.dayCount % kRowsPerPage;
    // A remainder of 0 means the last page is full.
    layout.rowsOnLastPage = remainder == 0 ? kRowsPerPage : remainder;
    return layout;
}

Page BuildPage(const QDateTime& firstDay, const RangeLayout& layout, int64_t page, const ChartLookup& chartAt)
{
    Page result;
    result.number = page;
    // Page p's rows begin (p - 1) * kRowsPerPage days after firstDay.
    const int64_t firstRowDay = (page - 1) * kRowsPerPage;
    result.start = DayRows::Start(firstDay, firstRowDay);
    const int64_t rows = layout.RowsOn(page);
    result.rows.reserve(static_cast<size_t>(rows));
    for (int64_t r = 0; r < rows; ++r) {
        DayRow row;
        row.start = DayRows::Start(firstDay, firstRowDay + r);
        const auto minutes = DayRows::HourMinutes(row.start);
        for (size_t h = 0; h < minutes.size(); ++h)
            row.charts[h] = chartAt(minutes[h]);
        result.rows.push_back(row);
    }
    return result;
}

std::vector<Page> BuildPages(const QDateTime& firstDay, const QDateTime& lastDay, const ChartLookup& chartAt)
{
    const RangeLayout layout = LayoutOf(firstDay, lastDay);
    std::vector<Page> pages;
    for (int64_t page = 1; page <= layout.pageCount; ++page)
        pages.push_back(BuildPage(firstDay, layout, page, chartAt));
    return pages;
}

} // namespace ChartPages
